#pragma once

#include "combat/units/Spawner.h"

namespace Vardello::BalanceSimulator {

class BalanceSimWorld;

/// What a simulated spawner takes over from a real one.
struct SimSpawnerSettings {
    std::string key;
    /// Also the home of its enemies.
    Vec3 pos{};
    float spawnInterval = 3;
    int maxAlive = 1;
    bool fillOnStart = false;
    bool stopSpawningAfterCleared = false;
    SpawnerMode mode = SpawnerMode::Normal;
    float clearCooldownSeconds = 0;
    EnemySpawnParams enemyParams{};
};

/// Keeps a group of simulated enemies alive. Made by BalanceSimWorld::AddSpawner.
class SimSpawner : public SimSpawnerSettings {
public:
    explicit SimSpawner(SimSpawnerSettings settings) : SimSpawnerSettings(std::move(settings)) {}

    int Alive() const { return alive; }
    float NextSpawnIn() const { return std::max(nextSpawnIn, 0.f); }
    float ClearCooldownRemaining() const { return clearCooldownRemaining; }
    bool IsOnClearCooldown() const { return clearCooldownRemaining > 0; }
    bool IsPermanentlyCleared() const { return isCleared && stopSpawningAfterCleared; }

    void Init(BalanceSimWorld& world);
    /// A long step spawns as many enemies as its intervals allow.
    void Tick(BalanceSimWorld& world, float dt);
    void SpawnOne(BalanceSimWorld& world);
    /// Counts the loss. The first time that none is left, the world notes the clear time.
    void OnEnemyDied(BalanceSimWorld& world);

private:
    void Fill(BalanceSimWorld& world);
    void ReplaceLosses(BalanceSimWorld& world, float dt);

    int alive = 0;
    bool isCleared = false;
    float nextSpawnIn = 0;
    float clearCooldownRemaining = 0;
    bool wasFull = false;
};

/// How many of its enemies the player could kill before dying, with at most four hitting at once and ratings aside.
float EstimateSpawnerSurvivalRatio(const BalanceSimWorld& world, const SimSpawner& spawner);
/// Where the player goes next: safe before populated before near. Null when every spawner is cleared for good.
const SimSpawner* PickNextSpawner(const BalanceSimWorld& world);

} // namespace Vardello::BalanceSimulator
