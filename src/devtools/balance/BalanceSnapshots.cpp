/*
 * Copies live game state into plain value structs that balance calculations can read without
 * holding on to the game objects. For a player, the stats and ratings are read first, then each
 * equipped combo goes through SnapshotOf, which sorts it into a slot type and counts its strikes
 * by technique. For a spawner, the enemy parameters are merged with the settings passed beside
 * them. Nothing is cached or written back, so a snapshot does not follow later changes.
 */
#include "devtools/balance/BalanceSnapshots.h"

#include "combat/units/PlayerController.h"

namespace Vardello::BalanceEditor {

namespace {

using Combat::CombatTechniques;

int CountStrikes(const Combat::RuntimeCombo& combo, CombatTechniques technique)
{
    int count = 0;
    // Each strike adds 1 or 0: the strikes Hands, Legs, Hands give 2 for Hands and 1 for Legs.
    for (int index = 0; index < combo.StrikeCount(); ++index)
        if (const Combat::Strike* strike = combo.GetStrike(index))
            count += strike->technique == technique;
    return count;
}

ComboSlotType SlotTypeOf(ComboType type)
{
    // Whatever is neither Ultra nor Skill becomes Strike, so a value added to ComboType lands
    // there until it gets a case of its own.
    return type == ComboType::Ultra   ? ComboSlotType::Ultra
           : type == ComboType::Skill ? ComboSlotType::Skill
                                      : ComboSlotType::Strike;
}

ComboSnapshot SnapshotOf(const Combat::RuntimeCombo& combo)
{
    return {.name = combo.Key(),
            .type = SlotTypeOf(Balance::ComboBalance::GetComboType(combo.def.get())),
            .baseDamage = combo.GetBaseDamage(),
            .cooldown = combo.GetBaseCooldown(),
            .duration = combo.GetDuration(),
            .handsStrikes = CountStrikes(combo, CombatTechniques::Hands),
            .legsStrikes = CountStrikes(combo, CombatTechniques::Legs),
            .spinStrikes = CountStrikes(combo, CombatTechniques::Spin),
            .jumpStrikes = CountStrikes(combo, CombatTechniques::Jump),
            .masteryLevel = combo.Mastery()->Level()};
}

} // namespace

PlayerSnapshot PlayerSnapshot::Of(const PlayerController& player)
{
    // Braced initialisation rejects implicit narrowing, hence the cast of hpMax. The designators
    // must also keep the order in which the struct declares its fields.
    PlayerSnapshot snapshot{.handsValue = player.stats.hands.Value(),
                            .legsValue = player.stats.legs.Value(),
                            .spinValue = player.stats.spin.Value(),
                            .jumpValue = player.stats.jump.Value(),
                            .hpValue = player.stats.hp.Value(),
                            .attackRating = player.GetAttackRating(),
                            .evasionRating = player.GetEvasionRating(),
                            .hpMax = static_cast<float>(player.hpMax.Value())};
    // Unequipped combos are left out, and the rest keep the order of the player's list. With none
    // equipped the list stays empty; no default strike is put in.
    for (const auto& combo : player.combos.Items())
        if (combo->IsEquipped())
            snapshot.equippedCombos.push_back(SnapshotOf(*combo));
    return snapshot;
}

SpawnerSnapshot SpawnerSnapshot::FromParams(std::string key, const EnemySpawnParams& params, int maxAlive,
                                            float spawnInterval, SpawnerMode mode, float clearCooldown)
{
    return {.key = std::move(key),
            .enemyHpMax = params.hpMax,
            .enemyAttackDamage = params.attackDamage,
            .enemyAttackCooldown = params.attackCooldown,
            .enemyAttackRating = params.attackRating,
            .enemyEvasionRating = params.evasionRating,
            .maxAlive = maxAlive,
            .spawnInterval = spawnInterval,
            .mode = mode,
            .clearCooldownSeconds = clearCooldown,
            .goldMin = static_cast<float>(params.goldMin),
            .goldMax = static_cast<float>(params.goldMax),
            .energyMin = static_cast<float>(params.energyLootMin),
            .energyMax = static_cast<float>(params.energyLootMax),
            .dropComboShards = params.dropComboShardsOnDeath,
            .comboShardKey = params.comboShardKey,
            .comboShardAmount = params.comboShardAmount,
            .comboShardDropChance = params.comboShardDropChance};
}

} // namespace Vardello::BalanceEditor
