/*
 * Estimates on paper how a player fares through the game's locations. Rotation damage and enemy
 * damage give a result per spawner, these add up to a location, and the progression walks the
 * locations in order. Energy gained in one location is turned into training experience that
 * strengthens the player for the next. Snapshots go in and results come out, with no state kept
 * between calls.
 */
#include "devtools/balance/BalanceCalculator.h"

#include "combat/Balance/Balance.h"
#include "combat/Balance/DpsCalculation.h"
#include "economy/slot_trainer/SlotTrainerBalance.h"

#include <cmath>

namespace Vardello::BalanceEditor::BalanceCalculator {

namespace Dps = Balance::DpsCalculation;

namespace {

float DamagePerUse(const ComboSnapshot& combo, const PlayerSnapshot& player, float enemyEvasionRating)
{
    const float techniqueBonus = Dps::CalculateTechniqueBonusFromValues(
        combo.handsStrikes, combo.legsStrikes, combo.spinStrikes, combo.jumpStrikes, player.handsValue,
        player.legsValue, player.spinValue, player.jumpValue);
    return Dps::Calculate(combo.baseDamage, techniqueBonus, combo.masteryLevel, combo.cooldown, combo.duration,
                          player.attackRating, enemyEvasionRating)
        .effectiveDamagePerCombo;
}

// Attacks that are not precise still graze for a part of the damage. With a precision of 0.6 and a
// graze multiplier of 0.5, 0.8 of the damage lands, so 10 damage every 2 seconds comes to 4.
float EnemyDps(const SpawnerSnapshot& spawner, const PlayerSnapshot& player)
{
    const float precise = Dps::CalculatePrecisionRate(spawner.enemyAttackRating, player.evasionRating);
    const float landed = precise + Balance::CombatBalance::GrazeDamageMultiplier * (1 - precise);
    return spawner.enemyAttackDamage * landed / std::max(spawner.enemyAttackCooldown, 0.1f);
}

// A spawner that kills the player in under 5 seconds outranks any verdict on time. Otherwise the
// location may miss its target by up to 120 seconds either way without a flag.
const char* FlagOf(const LocationResult& location)
{
    constexpr float Tolerance = 120, ShortestSurvival = 5;
    for (const SpawnerResult& spawner : location.spawnerResults)
        if (spawner.survivalSeconds < ShortestSurvival)
            return "WALL";
    return location.clearTimeDelta > Tolerance ? "SLOW" : location.clearTimeDelta < -Tolerance ? "EASY" : "";
}

} // namespace

// Plays out one window as long as the longest cooldown, and at least a second. Cooldowns of 10 and
// 4 give one and two uses, since only whole uses count. The first filler then takes the idle time,
// in fractions of a use: with 6 of 10 seconds busy, a filler lasting 2 is used twice. Without
// combos the result is 0.
float ComputeRotationDPS(const PlayerSnapshot& player, float enemyEvasionRating)
{
    const std::vector<ComboSnapshot>& combos = player.equippedCombos;
    float window = 1;
    for (const ComboSnapshot& combo : combos)
        window = std::max(window, combo.cooldown);

    float damage = 0, busyTime = 0;
    for (const ComboSnapshot& combo : combos) {
        if (combo.IsFiller())
            continue;
        const float fits = std::floor(window / std::max(combo.cooldown, 0.01f));
        // An infinite or undefined quotient counts as a single use, so that it does not spoil the
        // sum.
        const float uses = std::isfinite(fits) ? fits : 1;
        damage += DamagePerUse(combo, player, enemyEvasionRating) * uses;
        busyTime += combo.duration * uses;
    }
    // Further fillers add nothing. When the other combos fill the window or overrun it, the filler
    // gets no time, but their damage still counts in full.
    if (const auto filler = std::ranges::find_if(combos, &ComboSnapshot::IsFiller); filler != combos.end())
        damage += DamagePerUse(*filler, player, enemyEvasionRating) * std::max(window - busyTime, 0.f) /
                  std::max(filler->duration, 0.01f);
    return damage / window;
}

// Enemies are fought one after another, and the wait is added on top. Three enemies of 100 hit
// points against 50 damage a second take 6 seconds, and a spawn interval of 2 adds 4, with all
// multipliers at 1.
SpawnerResult ComputeSpawner(const PlayerSnapshot& player, const SpawnerSnapshot& spawner, const TempoVariant& tempo)
{
    // Keeps the divisions finite: a side that deals no damage yields a very long time instead.
    constexpr float LeastDps = 0.001f;
    const int count = std::max(spawner.maxAlive, 1);
    const float playerDps = ComputeRotationDPS(player, spawner.enemyEvasionRating);
    const float enemyDps = tempo.enemyDamageMultiplier * EnemyDps(spawner, player);
    const float timeToKill = tempo.enemyHpMultiplier * spawner.enemyHpMax / std::max(playerDps, LeastDps);
    // After a full clear the whole cooldown is charged; otherwise one interval for each enemy
    // after the first.
    const float wait = spawner.mode == SpawnerMode::CooldownAfterFullClear ? spawner.clearCooldownSeconds
                                                                           : (count - 1) * spawner.spawnInterval;
    // The drop chance is in percent: 25 with an amount of 4 means one shard per enemy on average.
    const float shards = spawner.dropComboShards ? spawner.comboShardDropChance / 100 * spawner.comboShardAmount : 0;
    return {.key = spawner.key,
            .playerDPS = playerDps,
            .enemyDPS = enemyDps,
            .ttkSingleEnemy = timeToKill,
            .spawnerClearTime = timeToKill * count + tempo.spawnCooldownMultiplier * wait,
            .avgGoldReward = tempo.goldRewardMultiplier * (spawner.goldMin + spawner.goldMax) / 2 * count,
            .avgEnergyReward = tempo.energyRewardMultiplier * (spawner.energyMin + spawner.energyMax) / 2 * count,
            .avgShardReward = tempo.shardDropChanceMultiplier * shards * count,
            .survivalSeconds = player.hpMax / std::max(enemyDps * std::min(count, 4), LeastDps)};
}

// Starts from the travel time and the quest rewards, then adds each mandatory spawner. The player
// stays the same throughout, as growth comes only between locations.
LocationResult ComputeLocation(const PlayerSnapshot& player, const LocationDefinition& location,
                               const SpawnerLookup& lookup, const TempoVariant& tempo)
{
    LocationResult result{.locationKey = location.locationKey,
                          .totalClearTime = location.travelOverheadSeconds,
                          .targetClearTime = location.targetClearTimeSeconds,
                          .totalGold = static_cast<float>(location.questGoldReward),
                          .totalEnergy = static_cast<float>(location.questEnergyReward),
                          .playerHpAtEntry = player.hpMax};
    for (const ComboShardReward& reward : location.questComboShards)
        result.totalShards += reward.amount;

    for (const std::string& key : location.AllMandatorySpawnerKeys()) {
        // A key that the lookup lacks adds no time and no loot, so the location comes out quicker
        // and poorer.
        if (!lookup.contains(key))
            continue;
        // The reference holds only until the next emplace_back, which may move the results.
        const SpawnerResult& spawner =
            result.spawnerResults.emplace_back(ComputeSpawner(player, lookup.at(key), tempo));
        result.totalClearTime += spawner.spawnerClearTime;
        result.totalGold += spawner.avgGoldReward;
        result.totalEnergy += spawner.avgEnergyReward;
        result.totalShards += spawner.avgShardReward;
    }
    result.clearTimeDelta = result.totalClearTime - result.targetClearTime;
    if (!result.spawnerResults.empty())
        result.playerDpsAtEntry = result.spawnerResults.front().playerDPS;
    return result;
}

// The order of the locations matters, because each starts with the player that the ones before
// have trained. Gold and shards are reported but buy nothing here.
std::vector<ProgressionRow> AnalyzeProgression(PlayerSnapshot player, std::span<const LocationDefinition> locations,
                                               const SpawnerLookup& lookup, const TempoVariant& tempo)
{
    // A fixed evasion makes dpsAfter comparable from row to row. The damage at entry is measured
    // against the first spawner's own evasion, so the two can differ without any growth.
    constexpr float ReferenceEvasion = 30;
    std::vector<ProgressionRow> rows;
    for (const LocationDefinition& location : locations) {
        const LocationResult result = ComputeLocation(player, location, lookup, tempo);
        const float exp = ComputeExpFromEnergy(result.totalEnergy, tempo);
        // Must follow ComputeLocation: the entry values belong to the player before training, the
        // later ones to the player after it.
        player = GrowPlayer(std::move(player), exp);
        rows.push_back({.locationKey = location.locationKey,
                        .order = location.orderIndex,
                        .clearTime = result.totalClearTime,
                        .target = result.targetClearTime,
                        .delta = result.clearTimeDelta,
                        .dpsAtEntry = result.playerDpsAtEntry,
                        .hpAtEntry = result.playerHpAtEntry,
                        .goldGained = result.totalGold,
                        .energyGained = result.totalEnergy,
                        .shardsGained = result.totalShards,
                        .expGainedFromTraining = exp,
                        .dpsAfter = ComputeRotationDPS(player, ReferenceEvasion),
                        .hpAfter = player.hpMax,
                        .flag = FlagOf(result)});
    }
    return rows;
}

// Spends the energy on the four stations in turn, one spin each, and adds up the average pay.
float ComputeExpFromEnergy(float totalEnergy, const TempoVariant& tempo)
{
    using Names = SlotTrainer::SlotStationNames;
    constexpr std::array Stations{Names::TREADMILL, Names::PULL_UP_BAR, Names::PUNCHING_BAG, Names::BENCH_PRESS};
    constexpr int MaxTurns = 5000;
    // What an average spin pays, in multiples of its station's reward.
    constexpr float AveragePayout = 1.165f;

    float exp = 0;
    for (int turn = 0; turn < MaxTurns && totalEnergy > 0; ++turn) {
        const char* station = Stations[turn % Stations.size()];
        const int cost = Balance::SlotTrainerBalance::GetEnergyCost(station);
        // A skipped station still uses up a turn, so cheaper ones get their chance. A remainder
        // too small for any of them idles until MaxTurns, which also caps the spins.
        if (cost > totalEnergy)
            continue;
        totalEnergy -= cost;
        exp += tempo.trainingExpMultiplier * Balance::SlotTrainerBalance::GetReward(station, 1).Total() * AveragePayout;
    }
    return exp;
}

// Training is spread evenly over five stats: 50 experience adds 10 to each, and 5 to the maximum
// hit points. The attack and evasion ratings stay as they were.
PlayerSnapshot GrowPlayer(PlayerSnapshot player, float totalTrainingExp)
{
    const float gain = totalTrainingExp / 5;
    for (float* stat : {&player.handsValue, &player.legsValue, &player.spinValue, &player.jumpValue, &player.hpValue})
        *stat += gain;
    player.hpMax += gain * 0.5f;
    return player;
}

} // namespace Vardello::BalanceEditor::BalanceCalculator
