#pragma once

#include "combat/units/DespawnNotifier.h"
#include "combat/units/EnemySpawnParams.h"
#include "combat/units/UnitData.h"
#include "foundation/services/Savable.h"
#include "foundation/util/IMapElement.h"

namespace Engine {
class LineRenderer;
}

namespace Vardello {

enum class SpawnerMode {
    /// Replaces its losses one by one.
    Normal,
    /// Also, once the whole group is dead, waits out a cooldown and then refills at once.
    CooldownAfterFullClear,
};

enum class SpawnerShape { Circle, Rectangle };

/// Keeps a group of enemies of one kind alive in an area. Its state is saved and its times follow the wall clock, so
/// the enemies that fell due while the game was closed are there at the next start.
class Spawner final : public Component, public Minimap::IMapElement, public Minimap::IMapElementProgress {
public:
    using EnemySpawnParams = Vardello::EnemySpawnParams;
    using DespawnNotifier = Vardello::DespawnNotifier;

    /// One of SpawnerNames.
    std::string spawnerKey;
    /// It spawns only while this map zone is open. When empty, a parent named "Zone1" to "Zone4" gives it.
    std::string zoneKey;
    /// The kind of enemy; when not set it is looked up in data by enemyKey.
    std::shared_ptr<Units::UnitDefinition> enemyDef;
    std::shared_ptr<Units::UnitData> data;
    std::string enemyKey;
    EnemySpawnParams enemyParams;

    float spawnInterval = 3;
    int maxAlive = 5;
    /// Every start of the game finds it full.
    bool fillOnStart = false;
    bool stopSpawningAfterCleared = false;
    SpawnerMode mode = SpawnerMode::Normal;
    float clearCooldownSeconds = 10;

    SpawnerShape shape = SpawnerShape::Circle;
    float radius = 2;
    /// A rectangle's extent along world x and z.
    Vec2 size{4, 4};
    /// Draws the outline of the area, in that colour, when set.
    Ref<LineRenderer> lineRenderer;
    Color spawnAreaColor = Colors::Red;
    /// Where its cooldown is shown.
    Ref<SceneObject> resetTimerViewPoint;
    std::string mapIconKey = "Damage";
    float mapIconScale = 1;

    /// Raised whenever its last enemy leaves.
    Event<Spawner&> OnBecameEmpty;

    /// 0 before the first frame.
    int AliveCount() const { return saved ? saved->alive.Value() : 0; }
    /// Cleared for good, or without an enemy at this moment; so also before it has begun.
    bool IsCleared() const;
    /// It has begun to spawn, and has no enemy at this moment.
    bool IsEmpty() const { return initialSpawnDone && AliveCount() <= 0; }
    bool WasPermanentlyCleared() const;
    bool IsOnClearCooldown() const;
    /// In seconds; 0 when none is running.
    float CooldownRemaining() const;
    float CooldownTotal() const { return clearCooldownSeconds; }
    /// True as well without a zone, or for an unknown one.
    bool IsZoneOpen() const;
    /// The map zone that a parent of this name gives: "zone1" for "Zone1", up to "Zone4"; empty for any other name.
    static std::string ZoneKeyOfParent(std::string_view parentName);

    /// A random point of the area, on the navigation mesh.
    Vec3 GetRandomPointInside() const;
    /// The one-time combo shard for the enemy being set up; null when it has been given or another enemy carries it.
    Loot::LootPtr TryConsumeFirstKillLoot(const Component& carrier);
    void UpdateSpawnAreaVisualization();

    /// Lets no enemy of it appear, not even at the end of a cooldown, until the player stands well outside its area:
    /// for a camp that a quest has just finished with, which would otherwise fill up again around him.
    void HoldRefillUntilThePlayerLeaves() { refillHeld = true; }
    /// How far beyond the place where its enemies would come for him the player stands before a held refill comes:
    /// more than an enemy's reach.
    static constexpr float PlayerClearance = 3.5f;
    /// How far from its middle the player stands, at least, before a held refill comes: beyond a fresh enemy's sight of
    /// him and beyond the end of its chase, by PlayerClearance.
    float HeldRefillReach() const;

    /// For developers. Skipping is false when there is nothing to skip.
    bool CheatSkipClearCooldown(TimeSpan amount);
    void SpawnRandomOneToTen();

    Vec3 Position() const override { return Object().Position(); }
    Quat Rotation() const override { return Object().Rotation(); }
    std::string IconKey() const override { return mapIconKey; }
    Minimap::MapPriority Priority() const override { return Minimap::MapPriority::Spawner; }
    bool IgnoreFogOfWar() const override { return false; }
    bool IsStatic() const override { return false; }
    bool CanRotateIcon() const override { return false; }
    bool IsVisibleOnMap() const override { return AliveCount() > 0; }
    float IconScale() const override { return mapIconScale; }
    bool ShowProgress() const override { return false; }
    float Progress() const override;

private:
    struct SavedState {
        explicit SavedState(const std::string& prefix);
        void Flush();

        Savable<int> alive;
        Savable<GameTime> nextSpawnTime;
        Savable<bool> isCleared;
        /// The zero time means none.
        Savable<GameTime> cooldownEnd;
        Savable<bool> firstKillDone;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnDestroy() override;

    bool HasTemplate() const { return enemyDef && enemyDef->unitTemplate; }
    bool AwaitsRefill() const;
    /// Ends the hold once the player has left.
    bool IsRefillHeld();
    bool IsPlayerNear() const;
    void RunInitialSpawn();
    void RestoreState();
    int CountToRestore() const;
    void ReplaceLosses();
    void Refill();
    void Spawn(int count);
    void SpawnOne();
    void ScheduleNextSpawn();
    void OnEnemyDespawned(Life enemy);

    std::optional<SavedState> saved;
    /// The live enemy that holds the first-kill reward.
    std::optional<Life> firstKillCarrier;
    bool initialSpawnDone = false;
    bool wasFull = false;
    bool refillHeld = false;
    bool isDestroying = false;
};

} // namespace Vardello
