/*
 * Builds a simulated enemy from its spawner's parameters and the tempo's multipliers, and moves
 * it. The constructor raises values to workable minimums, so the fighting code can use them
 * unchecked.
 */
#include "devtools/balance/SimEnemy.h"

#include "devtools/balance/SimMath.h"
#include "devtools/balance/SimSpawner.h"

namespace Vardello::BalanceSimulator {

// Home is the spawner's position, not the spot where the enemy appears. The drops are a copy, so
// the limits set below leave the spawner's parameters alone.
SimEnemy::SimEnemy(SimSpawner& owner, Vec3 position, const TempoVariant& tempo)
    : pos(position), homePos(owner.pos), drops(owner.enemyParams), ownerSpawner(&owner)
{
    const EnemySpawnParams& params = owner.enemyParams;
    hp = hpMax = std::max(params.hpMax * tempo.enemyHpMultiplier, 1.f);
    moveSpeed = std::max(params.runSpeed > 0 ? params.runSpeed : params.moveSpeed, 0.1f);
    detectRadius = std::max(params.detectRadius, 1.f);
    returnToSpawnerRadius = std::max(params.returnToSpawnerRadius, 1.f);
    attackDamage = std::max(params.attackDamage * tempo.enemyDamageMultiplier, 0.f);
    attackRating = std::max(params.attackRating, 0.f);
    evasionRating = std::max(params.evasionRating, 0.f);
    attackCooldown = std::max(params.attackCooldown, 0.1f);
    attackRadius = std::max(params.attackRadius, 0.25f);
    // Half the patrol interval, but at least 0.5: an interval of 4 protects for 2 seconds.
    spawnProtection = std::max(params.patrolInterval * 0.5f, 0.5f);
    drops.comboShardAmount = std::max(drops.comboShardAmount, 1);
    drops.comboShardDropChance = Clamp(drops.comboShardDropChance, 0.f, 100.f);
}

void SimEnemy::MoveTowards(Vec3 target, float dt)
{
    pos = StepXZ(pos, target, moveSpeed * dt);
}

} // namespace Vardello::BalanceSimulator
