#pragma once

#include "BenchRun.h"
#include "engine/input/InputEvent.h"
#include "legacy/units/Enemy.h"
#include "legacy/units/Player.h"
#include "legacy/units/spawners/Spawner.h"

namespace Vardello {

/// The older scene from an empty data folder, with a player who cannot die and fights like a player who taps a ready
/// combo button as soon as his last move has played out. It walks with the keys, as a thumb on the stick would.
class OlderGame {
public:
    /// An open spot between the scene's camps, where the benchmarks put a camp of their own.
    static constexpr Vec3 OpenGround{0, 0, -22};

    explicit OlderGame(BenchRun& run);

    static ::Content::Scripts::Units::Player& Player();
    /// Sets the player down at the spot, as a warp does.
    static void WarpTo(Vec3 spot);
    /// Hardy enemies are healed before they can die; fragile ones fall to the first blow that lands.
    enum class Toughness { Hardy, Fragile };

    /// A camp of so many enemies of the scene's kinds at the spot, the player in its middle; it spawns them over the
    /// next frames.
    ::Content::Scripts::Spawners::Spawner& AddCamp(int enemies, Vec3 spot = OpenGround,
                                                   Toughness toughness = Toughness::Hardy);
    /// Runs frames until the camp's enemies have all come out of their spawn.
    void AwaitSpawn(const ::Content::Scripts::Spawners::Spawner& camp);
    /// Gives the player's input for the next frame: once his last move has played out, the first ready combo against
    /// his target.
    void Fight();
    /// The blow that ends the player's target, dealt as a landed strike deals it; nothing without a living target.
    void FinishTarget();
    /// Walks one frame's way toward the spot; false once the player stands within a metre of it.
    bool WalkToward(Vec3 spot);
    /// Lets go of the walking keys.
    void Stand();
    /// Stands for the next frame, as a player who reads a window does, and still cannot die.
    void Browse();
    /// The older user data's root, which a save writes whole.
    static const ::Content::Scripts::DataModels::BaseUserData& UserData();
    /// Damage that reached the enemies of every camp, and the player, since the start.
    int EnemyHits() const { return enemyHits; }
    int PlayerHits() const { return playerHits; }
    /// Gives the input of a player who goes from camp to camp of the scene and fights in each until it is cleared, or
    /// for a minute at most, for the next frame. A camp that he clears refills at once.
    void Play();
    /// Plays as Play does for so many seconds of game time, a frame at a time.
    void PlayFor(double seconds);
    /// Enemies of the scene's camps that Play saw die.
    int Kills() const { return kills; }
    /// Every camp of the scene.
    static std::vector<::Content::Scripts::Spawners::Spawner*> Camps();

private:
    void KeepAlive();
    /// Where the player's target stands; without one, the nearest living enemy of the benchmark's camps, if any.
    std::optional<Vec3> Foe() const;
    /// Whether his own move still plays: an attack, or a charge, blow or reaction of his stance.
    static bool IsBusy(const ::Content::Scripts::Units::Player& player);
    /// Counts the damage that reaches the unit from now on, when it is an enemy.
    void CountHitsOn(::Content::Scripts::Units::Unit& unit);
    static void Tend(::Content::Scripts::Units::Enemy& enemy, Toughness toughness);
    /// Walks toward the spot until the player stands within the reach of it; false once he does.
    bool Steer(Vec3 spot, float reach);
    void Press(Key key, bool down);

    BenchRun& run;
    std::vector<std::pair<Ref<::Content::Scripts::Spawners::Spawner>, Toughness>> camps;
    std::map<Key, bool> held;
    int campsMade = 0;
    int enemyHits = 0, playerHits = 0;
    /// Play's route: the camp it heads for, since when, and how many of its enemies lived in the last frame.
    std::size_t nextCamp = 0;
    float campSince = 0;
    int campLiving = 0;
    int kills = 0;
    Scope counting;
    float nextTap = 0;
};

} // namespace Vardello
