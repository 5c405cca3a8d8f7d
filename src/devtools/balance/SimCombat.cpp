/*
 * Settles the fighting of the simulation: who is in reach, what each blow does, and what a kill
 * pays. An exchange first lets the chosen enemies hit the player, then lets the player hit the
 * target, and last registers a death of the player. A killed enemy leaves gold and energy on the
 * ground, while shards and potion charges are credited at once. All functions work on the shared
 * world and draw from its one random stream, so changing the order or number of draws changes the
 * rest of a seeded run.
 */
#include "devtools/balance/SimCombat.h"

#include "combat/Balance/Balance.h"
#include "combat/Balance/DpsCalculation.h"
#include "combat/combos/ComboNames.h"
#include "devtools/balance/BalanceSimWorld.h"
#include "devtools/balance/SimMath.h"
#include "economy/potions/PotionBalance.h"

namespace Vardello::BalanceSimulator {

namespace {

// Seconds. Cooldowns are raised to this after a blow, so a cooldown of 0 still leaves a pause
// before the fighter is ready again.
constexpr float ShortestCooldown = 0.05f;

/// The enemies that hit in this step: of those that are ready and in reach, the nearest few.
std::vector<SimEnemy*> PickAttackers(BalanceSimWorld& world)
{
    if (!world.player.IsTargetable())
        return {};
    const auto distanceOf = [&world](const SimEnemy* enemy) { return DistanceXZ(enemy->pos, world.player.pos); };
    std::vector<SimEnemy*> attackers;
    // Reach is the smaller of the two radii: an enemy that detects at 3 and attacks at 5 hits only
    // up to 3.
    for (SimEnemy& enemy : world.enemies)
        if (enemy.IsTargetable() && enemy.nextAttackIn <= 0 &&
            distanceOf(&enemy) <= std::min(enemy.detectRadius, enemy.attackRadius))
            attackers.push_back(&enemy);

    // A configured limit of 0 or less still lets one enemy attack.
    const int limit = std::max(world.cfg.maxEnemiesAttackingPerTick, 1);
    if (std::ssize(attackers) > limit) {
        // Sorting is needed only when some must be cut. Equally distant enemies keep their order
        // in the world, which keeps the choice repeatable.
        std::ranges::stable_sort(attackers, {}, distanceOf);
        attackers.resize(limit);
    }
    return attackers;
}

void HitPlayer(BalanceSimWorld& world, SimEnemy& enemy)
{
    SimPlayer& player = world.player;
    const float damage = ResolveHitDamage(world.rng, enemy.attackRating, player.evasionRating, enemy.attackDamage);
    player.hp = std::max(player.hp - damage, 0.f);
    enemy.nextAttackIn = std::max(enemy.attackCooldown, ShortestCooldown);
}

void TryHitEnemy(BalanceSimWorld& world, SimEnemy& target)
{
    SimPlayer& player = world.player;
    // Leaving before the damage roll means that a blow that cannot be struck uses up no random
    // number.
    if (!target.IsTargetable() || player.nextAttackIn > 0 || DistanceXZ(player.pos, target.pos) > player.attackRadius)
        return;
    const float damage =
        ResolveHitDamage(world.rng, player.attackRating, target.evasionRating, world.PlayerHitDamage());
    player.nextAttackIn = std::max(player.attackCooldown, ShortestCooldown);
    // The enemies have already hit in this step. Unless attacks are simultaneous, a player they
    // killed deals no damage, although the roll and the cooldown are spent.
    if (player.IsDead() && !world.cfg.resolveAttacksSimultaneously)
        return;

    // The whole blow is counted, even beyond what was left: 20 damage to an enemy with 5 hit
    // points adds 20.
    world.playerDamageDealt += damage;
    target.hp -= damage;
    // This erases the target from the world, so it must not be touched afterwards.
    if (target.hp <= 0)
        OnEnemyKilled(world, target);
}

/// Both ends are included.
int RollAmount(RandomStream& rng, int min, int max, float multiplier)
{
    // With 2 to 4 and a multiplier of 1.5, low is 3 and the top is 6, so Range gets 3 and 7 and
    // yields 3 to 6. A top below low is raised to low.
    const int low = std::max(RoundToInt(multiplier * min), 0);
    return rng.Range(low, std::max(RoundToInt(multiplier * max), low) + 1);
}

void Drop(BalanceSimWorld& world, const SimLoot& loot)
{
    if (loot.amount > 0)
        world.loots.push_back(loot);
}

void DropGoldAndEnergy(BalanceSimWorld& world, const SimEnemy& enemy)
{
    const EnemyDrops& drops = enemy.drops;
    if (drops.dropGoldOnDeath) {
        const int amount = RollAmount(world.rng, drops.goldMin, drops.goldMax, world.tempo.goldRewardMultiplier);
        Drop(world, SimLoot::CurrencyGold(enemy.pos, amount, world.time));
    }
    // The flat chance is drawn first, and a kill that fails it never reaches the stream or its
    // kill rate. The stream gets hpMax because the enemy's hp is already used up by now.
    if (drops.dropEnergyOnDeath && world.Chance(Balance::Energy::DropChance / 100) &&
        (!world.energyStream || world.energyStream->TestDrop(world.rng, enemy.hpMax, world.time))) {
        const int amount =
            RollAmount(world.rng, drops.energyLootMin, drops.energyLootMax, world.tempo.energyRewardMultiplier);
        Drop(world, SimLoot::Energy(enemy.pos, amount, world.time));
    }
}

void GrantShards(BalanceSimWorld& world, const EnemyDrops& drops)
{
    if (!drops.dropComboShardsOnDeath || drops.comboShardKey.empty() || drops.comboShardKey == ComboNames::NONE)
        return;
    // The drop chance is in percent: 20 with a multiplier of 1.5 gives 0.3. The counter below
    // counts drops, not shards.
    if (world.Chance(drops.comboShardDropChance / 100 * world.tempo.shardDropChanceMultiplier)) {
        world.combos.AddComboShards(drops.comboShardKey, drops.comboShardAmount);
        ++world.comboShardDrops;
    }
}

void GrantPotionCharge(BalanceSimWorld& world)
{
    using namespace Balance::PotionBalance;
    // The draw is made even when the charges are full, and the cap then swallows the gain.
    if (world.rng.Range(0, 100) < GetDropChance(Units::UnitRank::Common))
        world.player.potionCharges = std::min(world.player.potionCharges + 1, MaxCharges);
}

} // namespace

SimEnemy* FindClosestEnemy(BalanceSimWorld& world, Vec3 from, float maxDist)
{
    Best<SimEnemy> closest;
    for (SimEnemy& enemy : world.enemies)
        if (const float distance = DistanceXZ(from, enemy.pos); enemy.IsTargetable() && distance < maxDist)
            closest.Offer(enemy, -distance);
    return closest.winner;
}

bool MoveEnemies(BalanceSimWorld& world, float dt)
{
    const SimPlayer& player = world.player;
    bool isChased = false;
    for (SimEnemy& enemy : world.enemies) {
        if (!enemy.IsTargetable())
            continue;
        // Going home comes before chasing: an enemy beyond its radius turns back even with the
        // player beside it, and does not count as chasing.
        if (DistanceXZ(enemy.pos, enemy.homePos) > enemy.returnToSpawnerRadius) {
            enemy.MoveTowards(enemy.homePos, dt);
        } else if (player.IsTargetable() && DistanceXZ(enemy.pos, player.pos) <= enemy.detectRadius) {
            enemy.MoveTowards(player.pos, dt);
            isChased = true;
        }
    }
    return isChased;
}

float ResolveHitDamage(RandomStream& rng, float attackRating, float evasionRating, float damage)
{
    const bool isFull = rng.NextDouble() < Balance::DpsCalculation::CalculatePrecisionRate(attackRating, evasionRating);
    return std::max(damage, 0.f) * (isFull ? 1 : Balance::CombatBalance::GrazeDamageMultiplier);
}

void ResolveCombatAttacks(BalanceSimWorld& world, SimEnemy* target)
{
    // The attackers are pointers into world.enemies. They stay valid because hitting the player
    // removes no enemy; the player's blow may, so it comes after.
    for (SimEnemy* attacker : PickAttackers(world))
        HitPlayer(world, *attacker);
    if (target)
        TryHitEnemy(world, *target);

    // Call this only while the player lives, or the same death is counted again and the revive
    // delay restarts. If both fall in a simultaneous exchange, the kill resets consecutiveDeaths
    // to 0 and this makes it 1.
    if (world.player.IsDead()) {
        ++world.deaths;
        ++world.consecutiveDeaths;
        world.player.deadRemaining = std::max(world.cfg.reviveDelaySeconds, 0.f);
    }
}

void OnEnemyKilled(BalanceSimWorld& world, const SimEnemy& enemy)
{
    world.consecutiveDeaths = 0;
    ++world.kills;
    DropGoldAndEnergy(world, enemy);
    GrantShards(world, enemy.drops);
    GrantPotionCharge(world);
    enemy.ownerSpawner->OnEnemyDied(world);
    // The index comes from the enemy's address, so the reference must be to an element of
    // world.enemies, not to a copy. Erasing comes last because the steps above still read the
    // enemy, and it invalidates pointers to this enemy and those behind it.
    world.enemies.erase(world.enemies.begin() + (&enemy - world.enemies.data()));
}

} // namespace Vardello::BalanceSimulator
