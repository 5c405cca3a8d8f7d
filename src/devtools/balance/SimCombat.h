#pragma once

#include "engine/core/Random.h"
#include "foundation/Prelude.h"

// How simulated fighters find, hit and kill each other.
namespace Vardello::BalanceSimulator {

class BalanceSimWorld;
struct SimEnemy;

/// The nearest targetable enemy strictly within the distance, or null.
SimEnemy* FindClosestEnemy(BalanceSimWorld& world, Vec3 from, float maxDist);
/// Enemies walk home, or after the player; true when any is chasing.
bool MoveEnemies(BalanceSimWorld& world, float dt);
/// The whole damage, or by the ratings' odds that of a graze. There are no misses and no critical hits.
float ResolveHitDamage(RandomStream& rng, float attackRating, float evasionRating, float damage);
/// One exchange of blows between the enemies in reach and the player, whose target may be null and may not survive.
void ResolveCombatAttacks(BalanceSimWorld& world, SimEnemy* target);
/// Rolls the rewards of one of the world's enemies, and removes it.
void OnEnemyKilled(BalanceSimWorld& world, const SimEnemy& enemy);

} // namespace Vardello::BalanceSimulator
