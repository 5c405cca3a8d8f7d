#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/platform/Guid.h"
#include "engine/scene/Component.h"
#include "legacy/units/spawners/SpawnerCamp.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class SceneObject;
class Text;
} // namespace Engine

namespace Content::Scripts::Units {
class Enemy;
class Player;
class Unit;
} // namespace Content::Scripts::Units

namespace Content::Scripts::Systems {
class UnitsSpawnSystem;
}

namespace Content::Scripts::Spawners {

/// An enemy camp: it keeps a set of enemies alive around its spot, remembers across restarts how many of them live,
/// refills itself a while after it has been cleared (or after its first loss), and tells the player whether he stands
/// in its fight area.
class Spawner final : public Engine::Component {
public:
    using SpawnerResetTypes = Spawners::SpawnerResetTypes;
    using Units = SpawnerUnits;

    /// The camp's identity in the saved keys.
    std::string guid = Engine::NewGuid(Engine::IdRandom());
    SpawnerResetTypes spawnerResetType = SpawnerResetTypes::AllDead;
    /// How many of the camp's enemies may attack the player at once: 3 unless the camp's "maxAttackers" in the
    /// scene data says otherwise.
    int maxAttackers = 3;
    /// Unit key to how many of it the camp keeps.
    Units unitsToSpawn;
    float fightRadius = 1;
    /// The outer radius of the ring where units appear.
    float spawnRadius = 1;
    /// Seconds from the start of the refill timer to the refill.
    float refreshRate = 1;
    /// Shows the time left until the refill; may be missing.
    Engine::Ref<Engine::Text> timerText;
    /// The fight area's marker, scaled to the fight radius; may be missing.
    Engine::Ref<Engine::SceneObject> visualArea;
    /// The parent of the spawned units.
    Engine::Ref<Engine::SceneObject> units;
    /// The drop that each of the camp's dead enemies leaves.
    std::string dropKey;

    /// Reads the saved counts and refill moment; run at creation.
    void Initialize();
    /// Queues one spawn of the key, 0.2 s after the previous one of the batch and never more than 2 s away.
    void CreateSpawnTask(const std::string& unitKey, float& delay);
    /// Spawns one unit of the key now and counts it among the living.
    void SpawnEnemyInstant(const std::string& unitKey);
    /// Counts the death of one of the camp's enemies and starts the refill timer when the reset rule says so.
    void RemoveEnemy(Scripts::Units::Enemy* enemy);
    /// Queues the missing units, heals the living ones and cancels the pending refill.
    void ResetSpawner();
    /// Makes the refill fall due at the next check.
    void ResetByCheat();
    /// Writes every working count into its saved value.
    void SyncCachedToSaved();
    /// The configured counts, summed.
    int CalculateMaxEnemies() const;
    /// Whether the unit stands within the fight radius; without checkY, on the ground plane.
    bool IsUnitInsideSpawner(const Scripts::Units::Unit& unit, bool checkY) const;
    /// Whether any of the camp's living enemies fights or attacks.
    bool AnyFromSpawnerTriggered() const;
    /// A random spot in the ring from a quarter of the radius to the radius, raised by yOffset.
    Engine::Vec3 GetFreePoint(float radius, float yOffset) const;
    /// Like GetFreePoint, trying for a spot at least 2 from every living enemy of the camp; after maxAttempts failures,
    /// any spot.
    Engine::Vec3 GetFreePointAvoidingOthers(float radius, float yOffset, int maxAttempts) const;
    /// Shows the seconds as minutes and seconds.
    void UpdateTimerUI(float seconds);

    /// Whole seconds until the refill, never below 0.
    float RemainingSecondsToRefresh() const { return camp->RemainingSecondsToRefresh(); }
    float FightRadius() const { return fightRadius; }
    float SpawnRadius() const { return spawnRadius; }
    int MaxAttackers() const { return maxAttackers; }
    const std::string& DropKey() const { return dropKey; }
    Engine::SceneObject& UnitsRoot() const;
    int AliveEnemiesCount() const { return static_cast<int>(aliveEnemies.size()); }
    /// The living enemies in spawn order; those gone read as null.
    const std::vector<Engine::Ref<Scripts::Units::Enemy>>& AliveEnemies() const { return aliveEnemies; }
    /// The bookkeeping of the counts, the queue and the refill moment.
    const SpawnerCamp& Camp() const { return *camp; }

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnQuit() override;
    void OnDestroy() override;

    void SpawnDueTasks();
    void CheckRefresh();
    void CheckPlayerInSpawner();
    void ClearTimerText();

    Engine::Ref<Systems::UnitsSpawnSystem> unitsSpawnSystem;
    Engine::Ref<Scripts::Units::Player> player;
    SpawnerCamp::TimerText timerBuffer{};
    std::unique_ptr<SpawnerCamp> camp;
    std::vector<Engine::Ref<Scripts::Units::Enemy>> aliveEnemies;
};

} // namespace Content::Scripts::Spawners
