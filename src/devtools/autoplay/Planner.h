#pragma once

#include "devtools/autoplay/Avoidance.h"

#include <map>

namespace Vardello {
class EnemyController;
class PlayerController;
} // namespace Vardello

namespace Vardello::Autoplay {

bool IsBossSpawner(const Spawner& spawner);
/// The number of its parent "Zone<number>", or 1.
int ExtractZoneNumber(const Spawner& spawner);
/// Whether the map zone nearest to a point is open; true when none is near.
bool IsZoneAccessible(Vec3 worldPos);

/// Answers, for the world as it stands, what is worth doing. Made for one frame; it changes nothing.
class Planner {
public:
    using StationWeights = std::map<std::string_view, float>;

    Planner(const PlayerController& player, const AutoplayTuning& tuning, const Avoidance& avoidance)
        : player(player), tuning(tuning), avoidance(avoidance)
    {
    }

    /// The living boss of the earliest zone, unless it is being avoided; or null.
    Spawner* GetNextUnlockBoss() const;
    /// Whether the player would kill it soon enough, and live.
    bool IsBossReady(const Spawner& boss) const;
    /// The next boss, if the player is ready for it and can get there; or null.
    Spawner* BossToFight() const;

    bool ShouldTrain() const;
    /// How much each station helps against the next boss.
    StationWeights CurrentStationWeights() const;
    /// A station that can be used, drawn by those weights; or null.
    SlotTrainer::SlotTrainerStation* TryPickStation() const;

    /// The spawner that pays best for its risk and its walk, or null. One that is cut off is the last resort.
    Spawner* TryPickScoredSpawner() const;
    /// The nearest enemy or crate that the player can see and hit, or null.
    EnemyController* NearestEnemy() const;
    /// Whether a path leads there, or ends within a few steps of it.
    bool IsNavReachable(Vec3 worldPos) const;

private:
    /// The damage a second that it deals as it plays: with the combos that it presses, and its pause after each.
    float Dps() const;
    bool PathEndsWithin(float gap, Vec3 worldPos) const;
    bool IsFarmable(const Spawner& spawner) const;
    float Score(const Spawner& spawner, float dps) const;
    /// The share of its hit points that the player would have left after so many seconds of that enemy's attacks.
    float SurvivalAfter(const Spawner& spawner, float seconds) const;

    const PlayerController& player;
    const AutoplayTuning& tuning;
    const Avoidance& avoidance;
};

} // namespace Vardello::Autoplay
