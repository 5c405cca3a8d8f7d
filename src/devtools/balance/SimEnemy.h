#pragma once

#include "combat/Balance/TempoVariant.h"
#include "combat/units/EnemyDrops.h"
#include "foundation/Prelude.h"

namespace Vardello::BalanceSimulator {

class SimSpawner;

/// A simulated enemy. It is always of common rank, and has no defence and no wind-up.
struct SimEnemy {
    /// A fresh one, made from the spawner's enemy parameters.
    SimEnemy(SimSpawner& owner, Vec3 position, const TempoVariant& tempo);

    /// One that is not does nothing, and is not noticed.
    bool IsTargetable() const { return spawnProtection <= 0; }
    void MoveTowards(Vec3 target, float dt);

    Vec3 pos;
    Vec3 homePos;
    float hpMax;
    float hp;
    float moveSpeed;
    /// It chases a player this near, and walks home when it is further from there than returnToSpawnerRadius.
    float detectRadius;
    float returnToSpawnerRadius;
    float attackDamage;
    float attackRating;
    float evasionRating;
    float attackCooldown;
    float attackRadius;
    float nextAttackIn = 0;
    float spawnProtection;
    /// Only gold, energy and shards are simulated.
    EnemyDrops drops;
    /// Never null; spawners last as long as their world.
    SimSpawner* ownerSpawner;
};

} // namespace Vardello::BalanceSimulator
