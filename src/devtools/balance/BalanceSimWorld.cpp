/*
 * Advances the simulated session one step at a time. A step first moves time, energy, spawners,
 * timers and loot forward, and then gives the player one activity, in order of priority: being
 * occupied, fighting, training or hunting. GetFastForwardDelta is meant to be asked before a step
 * and tells how far that step may reach without missing an event.
 */
#include "devtools/balance/BalanceSimWorld.h"

#include "combat/Balance/Balance.h"
#include "devtools/balance/SimCombat.h"
#include "devtools/balance/SimMath.h"

#include <cmath>

namespace Vardello::BalanceSimulator {

namespace {

// Infinity loses every std::min against a real distance, and stays infinite when divided by a
// speed.
constexpr float Never = std::numeric_limits<float>::infinity();

/// How much further a point is than the distance at which it counts as reached; 0 once it does.
float DistanceLeft(Vec3 from, Vec3 to, float arrivalDistance)
{
    // The floor of 0.05 means that a point need not be hit exactly when the configured distance is
    // 0. At 12 away with an arrival distance of 2, 10 are left.
    return std::max(DistanceXZ(from, to) - std::max(arrivalDistance, 0.05f), 0.f);
}

} // namespace

BalanceSimWorld::BalanceSimWorld(const BalanceSimConfig& cfg)
    : cfg(cfg), tempo(cfg.Tempo()), rng(static_cast<std::uint64_t>(cfg.randomSeed)), player(cfg), energy(cfg.energyMax)
{
    // The stream stays empty unless both switches are on, so its users have to check for it.
    if (cfg.enableEnergyAntiSpiral && cfg.energyAntiSpiralUseDropStreamModel)
        energyStream.emplace(cfg.energyStreamTargetDrop, cfg.energyStreamTargetDps, cfg.energyStreamWindowSeconds);
}

SimSpawner& BalanceSimWorld::AddSpawner(SimSpawnerSettings settings)
{
    settings.spawnInterval *= tempo.spawnCooldownMultiplier;
    settings.clearCooldownSeconds *= tempo.spawnCooldownMultiplier;
    // The configuration can only switch this on; a spawner that already stops keeps doing so.
    settings.stopSpawningAfterCleared |= cfg.treatSpawnerClearedAfterFirstEmpty;
    SimSpawner& spawner = spawners.emplace_back(std::move(settings));
    // Init runs once the spawner sits in its final place, because enemies point at it. Adding to
    // the end of a deque leaves the earlier spawners where they are.
    spawner.Init(*this);
    return spawner;
}

bool BalanceSimWorld::IsOnDeathStreak() const
{
    // With a threshold of 0 the player would count as on a streak without a single death, hence
    // the minimum of 1.
    return consecutiveDeaths >= std::max(cfg.consecutiveDeathsToTriggerSurvivalTraining, 1);
}

void BalanceSimWorld::Step(float dt)
{
    if (dt <= 0)
        return;
    TickEverything(dt);
    // An occupied player skips TryFight, and with it the movement of enemies and their attacks in
    // this step.
    const bool isOccupied = TryStayOccupied(dt);
    if (!isOccupied && TryFight(dt))
        return;

    // Reached when no fight took place, including when the player is dead or locked, so a running
    // fight can be closed then too.
    fights.EndCombatIfNeeded(time);
    if (isOccupied)
        return;
    if (SimTrainingStation* station = PlanTraining(*this))
        GoTraining(*station, dt);
    else
        GoHunting(dt);
}

void BalanceSimWorld::TickEverything(float dt)
{
    time += dt;
    AddEnergy(Balance::Energy::GetRegenPerSecond(cfg.energyMax, 1) * dt);
    // Spawners go before the enemy timers, so an enemy added here is counted down in the same
    // step.
    for (SimSpawner& spawner : spawners)
        spawner.Tick(*this, dt);
    player.Tick(dt);
    for (SimEnemy& enemy : enemies) {
        CountDown(enemy.nextAttackIn, dt);
        CountDown(enemy.spawnProtection, dt);
    }
    PickUpLoot();
}

// The player never walks to a drop: it gets those that it happens to fight beside or pass.
void BalanceSimWorld::PickUpLoot()
{
    // The predicate pays out as it removes. That works because std::erase_if calls it exactly once
    // for each drop.
    std::erase_if(loots, [this](const SimLoot& loot) {
        if (time - loot.createdAt < cfg.lootPickupDelaySeconds ||
            DistanceXZ(loot.pos, player.pos) > std::max(cfg.lootPickupRadius, 0.01f))
            return false;
        if (loot.kind == SimLootKind::Energy)
            AddEnergy(static_cast<float>(loot.amount));
        else
            gold += loot.amount;
        return true;
    });
}

bool BalanceSimWorld::TryStayOccupied(float dt)
{
    if (player.IsDead()) {
        idleSeconds += dt;
        CountDown(player.deadRemaining, dt);
        // The step still counts as idle, so a revived player acts in the next step at the
        // earliest.
        if (player.deadRemaining <= 0)
            player.Revive();
    } else if (player.trainingLockRemaining > 0) {
        trainingSeconds += dt;
    } else if (player.reviveLockRemaining > 0) {
        idleSeconds += dt;
    } else if (IsOnDeathStreak()) {
        trainingSeconds += dt;
        TrainForSurvival(*this);
        // Without this reset the streak would trigger the same training again as soon as the
        // player is free.
        consecutiveDeaths = 0;
    } else {
        return false;
    }
    return true;
}

bool BalanceSimWorld::TryFight(float dt)
{
    // Enemies move first, so the target is chosen from their new positions. Being chased counts as
    // combat even with nobody in reach.
    const bool isChased = MoveEnemies(*this, dt);
    SimEnemy* target = FindClosestEnemy(*this, player.pos, player.aggroRadius);
    if (!target && !isChased)
        return false;

    combatSeconds += dt;
    fights.BeginCombatIfNeeded(time);
    if (target) {
        if (DistanceXZ(player.pos, target->pos) > player.attackRadius)
            player.MoveTowards(target->pos, dt);
        // The player sees further than the engage distance, so most spawners are reached in the middle of a fight.
        NoteEngagement(*target->ownerSpawner);
    }
    // The target is null when the player is merely chased. Attacks come after the movement, so
    // closing in and striking can share a step.
    ResolveCombatAttacks(*this, target);
    // After the attacks, so that this step's damage is taken into account.
    player.TryDrinkPotion(cfg.potionUseHpPercent);
    return true;
}

void BalanceSimWorld::GoTraining(SimTrainingStation& station, float dt)
{
    player.MoveTowards(station.pos, dt);
    // Checked after the move, so a session can begin in the step of arrival; until then the walk
    // is idle time.
    if (DistanceLeft(player.pos, station.pos, cfg.stopDistance) <= 0)
        DoTrainingSession(*this, station);
    else
        idleSeconds += dt;
}

void BalanceSimWorld::GoHunting(float dt)
{
    idleSeconds += dt;
    if (const SimSpawner* spawner = PickNextSpawner(*this)) {
        player.MoveTowards(spawner->pos, dt);
        NoteEngagement(*spawner);
    }
}

void BalanceSimWorld::NoteEngagement(const SimSpawner& spawner)
{
    // Only the first approach is kept, as the clear time is measured from it.
    if (DistanceLeft(player.pos, spawner.pos, cfg.engageDistance) <= 0)
        spawnerEngageTime.KeepFirst(spawner.key, time);
}

float BalanceSimWorld::GetFastForwardDelta(float maxStepSeconds)
{
    // A skip ends this much before whatever it runs up to.
    constexpr float Margin = 0.001f;
    // Loot on the ground also rules out a skip, since a long step could carry the player past it.
    if (maxStepSeconds <= Margin || !cfg.enableFastForward || player.IsDead() || player.trainingLockRemaining > 0 ||
        !loots.empty())
        return 0;
    const float untilNoticed = SecondsUntilNoticed();
    if (untilNoticed <= 0)
        return 0;

    const float uneventful = std::min(untilNoticed, SecondsOfTravel());
    // Infinite means no enemy, destination or training time lies ahead, so there is nothing to
    // skip to.
    if (uneventful <= Margin || std::isinf(uneventful))
        return 0;
    // With 6 seconds until an enemy notices, 2 of travel and a limit of 5, the skip is 1.999.
    return Clamp(uneventful - Margin, Margin, maxStepSeconds);
}

float BalanceSimWorld::SecondsUntilNoticed() const
{
    float distance = Never;
    for (const SimEnemy& enemy : enemies) {
        // The smaller radius counts: with 12 and 8, an enemy 20 away leaves 12 to walk.
        const float noticedWithin = std::max(std::min(player.aggroRadius, enemy.detectRadius), 0.1f);
        if (enemy.IsTargetable())
            distance = std::min(distance, DistanceLeft(player.pos, enemy.pos, noticedWithin));
    }
    return SecondsToWalk(distance);
}

float BalanceSimWorld::SecondsOfTravel()
{
    float distance = Never;
    if (const SimTrainingStation* station = PlanTraining(*this))
        distance = DistanceLeft(player.pos, station->pos, cfg.stopDistance);
    else if (const SimSpawner* spawner = PickNextSpawner(*this))
        distance = DistanceLeft(player.pos, spawner->pos, cfg.engageDistance);

    // A skip also ends when training is allowed again, because the plan may change then: allowed
    // at 50, now 47, gives 3 seconds.
    const float untilTraining = player.nextTrainingAllowedAt - time;
    return std::min(SecondsToWalk(distance), untilTraining > 0 ? untilTraining : Never);
}

float BalanceSimWorld::SecondsToWalk(float distance) const
{
    // The floor avoids dividing by a speed of 0.
    return distance / std::max(player.moveSpeed, 0.01f);
}

} // namespace Vardello::BalanceSimulator
