/*
 * Simulates how enemy groups refill and how the player chooses among them. Tick either runs down
 * the cooldown after a full clear, replaces losses one interval at a time, or notes that the group
 * is full. The count of living enemies rises in SpawnOne and falls in OnEnemyDied, so each death
 * must be reported once for refilling to work. PickNextSpawner scores the spawners by estimated
 * survival, living enemies or waiting time, and distance.
 */
#include "devtools/balance/SimSpawner.h"

#include "devtools/balance/BalanceSimWorld.h"
#include "devtools/balance/SimMath.h"

namespace Vardello::BalanceSimulator {

namespace {

/// Enemies appear up to this far from their spawner, along each axis.
constexpr float Scatter = 2;
/// During a streak of deaths the player avoids spawners with a lower survival ratio.
constexpr float SafeSurvivalRatio = 0.5f;

// With a survival ratio of 1, an empty group due in 10 seconds and 100 units of distance, the
// score is 10 - 1 - 1 = 8; with enemies present it is 14.
float Appeal(const BalanceSimWorld& world, const SimSpawner& spawner, float survivalRatio)
{
    const float wait = spawner.IsOnClearCooldown() ? spawner.ClearCooldownRemaining() : spawner.NextSpawnIn();
    return 10 * survivalRatio + (spawner.Alive() > 0 ? 5 : -0.1f * wait) -
           0.01f * DistanceXZ(world.player.pos, spawner.pos);
}

} // namespace

void SimSpawner::Init(BalanceSimWorld& world)
{
    if (fillOnStart)
        Fill(world);
}

void SimSpawner::Tick(BalanceSimWorld& world, float dt)
{
    if (IsPermanentlyCleared())
        return;
    if (IsOnClearCooldown()) {
        CountDown(clearCooldownRemaining, dt);
        if (!IsOnClearCooldown())
            Fill(world);
    } else if (alive < maxAlive) {
        ReplaceLosses(world, dt);
    } else {
        wasFull = true;
    }
}

void SimSpawner::SpawnOne(BalanceSimWorld& world)
{
    const auto offset = [&world] { return static_cast<float>(world.rng.NextDouble()) * 2 * Scatter - Scatter; };
    // Separate declarations fix the order of the two draws, x before z, so that a given random
    // sequence places enemies the same way.
    const float x = offset(), z = offset();
    world.enemies.emplace_back(*this, pos + Vec3(x, 0, z), world.tempo);
    ++alive;
}

void SimSpawner::OnEnemyDied(BalanceSimWorld& world)
{
    alive = std::max(alive - 1, 0);
    if (alive > 0)
        return;
    if (stopSpawningAfterCleared || world.cfg.treatSpawnerClearedAfterFirstEmpty)
        isCleared = true;
    else if (mode == SpawnerMode::CooldownAfterFullClear)
        clearCooldownRemaining = std::max(clearCooldownSeconds, 0.f);

    // The clear time runs from the moment of engagement, so a spawner without one records nothing.
    if (const float* engagedAt = world.spawnerEngageTime.Find(key))
        world.spawnerClearTimes.KeepFirst(key, world.time - *engagedAt);
}

void SimSpawner::Fill(BalanceSimWorld& world)
{
    while (alive < maxAlive)
        SpawnOne(world);
}

void SimSpawner::ReplaceLosses(BalanceSimWorld& world, float dt)
{
    // The first loss from a full group waits a whole interval.
    if (std::exchange(wasFull, false))
        nextSpawnIn = std::max(spawnInterval, 0.f);
    // With an interval of 3, a step of 7 after a full group leaves 3 - 7 = -4, which pays for two
    // spawns and ends at 2.
    nextSpawnIn -= std::max(dt, 0.f);
    while (nextSpawnIn <= 0 && alive < maxAlive) {
        SpawnOne(world);
        nextSpawnIn += std::max(spawnInterval, 0.0001f);
    }
    // When the group fills up first, the timer can still be negative; the clamp drops that debt.
    nextSpawnIn = NextSpawnIn();
}

float EstimateSpawnerSurvivalRatio(const BalanceSimWorld& world, const SimSpawner& spawner)
{
    constexpr float Least = 0.1f;
    const EnemySpawnParams& enemy = spawner.enemyParams;
    // With multipliers of 1, two enemies hitting for 10 each second kill a player of 100 hp in 5
    // seconds. If one enemy takes 2 seconds to kill, the ratio is 2.5.
    const float enemyDps = std::max(enemy.attackDamage * world.tempo.enemyDamageMultiplier, Least) /
                           std::max(enemy.attackCooldown, Least) * Clamp(spawner.maxAlive, 1, 4);
    const float playerDps = world.PlayerHitDamage() / std::max(world.player.attackCooldown, Least);
    const float timeToKill = std::max(enemy.hpMax * world.tempo.enemyHpMultiplier, 1.f) / std::max(playerDps, Least);
    return world.player.hpMax / std::max(enemyDps, Least) / std::max(timeToKill, Least);
}

const SimSpawner* PickNextSpawner(const BalanceSimWorld& world)
{
    Best<const SimSpawner> mostAppealing, safest;
    for (const SimSpawner& spawner : world.spawners) {
        if (spawner.IsPermanentlyCleared())
            continue;
        const float survivalRatio = EstimateSpawnerSurvivalRatio(world, spawner);
        // Offered before the streak filter, so the player still has somewhere to go when no
        // spawner reaches the safe ratio.
        safest.Offer(spawner, survivalRatio);
        if (!world.IsOnDeathStreak() || survivalRatio >= SafeSurvivalRatio)
            mostAppealing.Offer(spawner, Appeal(world, spawner, survivalRatio));
    }
    return mostAppealing.winner ? mostAppealing.winner : safest.winner;
}

} // namespace Vardello::BalanceSimulator
