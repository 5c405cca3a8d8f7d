#pragma once

#include "combat/Balance/TempoVariant.h"
#include "devtools/balance/BalanceSnapshots.h"
#include "devtools/balance/LocationDefinition.h"

#include <map>
#include <span>

namespace Vardello::BalanceEditor {

using SpawnerLookup = std::map<std::string, SpawnerSnapshot>;

/// The rewards are those of one full group.
struct SpawnerResult {
    std::string key;
    float playerDPS = 0;
    /// Of one enemy.
    float enemyDPS = 0;
    float ttkSingleEnemy = 0;
    float spawnerClearTime = 0;
    float avgGoldReward = 0;
    float avgEnergyReward = 0;
    float avgShardReward = 0;
    /// With at most four enemies hitting at once.
    float survivalSeconds = 0;
};

struct LocationResult {
    std::string locationKey;
    float totalClearTime = 0;
    float targetClearTime = 0;
    float clearTimeDelta = 0;
    float totalGold = 0;
    float totalEnergy = 0;
    float totalShards = 0;
    /// Against its first spawner; 0 without one.
    float playerDpsAtEntry = 0;
    float playerHpAtEntry = 0;
    std::vector<SpawnerResult> spawnerResults{};
};

struct ProgressionRow {
    std::string locationKey;
    int order = 0;
    float clearTime = 0;
    float target = 0;
    float delta = 0;
    float dpsAtEntry = 0;
    float hpAtEntry = 0;
    float goldGained = 0;
    float energyGained = 0;
    float shardsGained = 0;
    float expGainedFromTraining = 0;
    float dpsAfter = 0;
    float hpAfter = 0;
    /// "WALL" when some spawner kills within 5 s; else "SLOW" or "EASY" when over 2 minutes off the target; else empty.
    std::string flag;
};

/// Closed-form estimates of how a player fares, without running the game. Times are in seconds.
namespace BalanceCalculator {

/// Each timed combo is played as often as fits into the longest cooldown, and the first filler takes the rest.
float ComputeRotationDPS(const PlayerSnapshot& player, float enemyEvasionRating);
SpawnerResult ComputeSpawner(const PlayerSnapshot& player, const SpawnerSnapshot& spawner,
                             const TempoVariant& tempo = {});
/// A spawner that the lookup lacks is skipped.
LocationResult ComputeLocation(const PlayerSnapshot& player, const LocationDefinition& location,
                               const SpawnerLookup& lookup, const TempoVariant& tempo = {});
/// A row for each location, with a player who trains away one location's energy before entering the next.
std::vector<ProgressionRow> AnalyzeProgression(PlayerSnapshot startPlayer,
                                               std::span<const LocationDefinition> locations,
                                               const SpawnerLookup& lookup, const TempoVariant& tempo = {});
/// The experience from spending the energy at the four stations in turn, in at most 5,000 turns.
float ComputeExpFromEnergy(float totalEnergy, const TempoVariant& tempo = {});
/// Spreads the experience evenly over the five stats.
PlayerSnapshot GrowPlayer(PlayerSnapshot player, float totalTrainingExp);

} // namespace BalanceCalculator

} // namespace Vardello::BalanceEditor
