#pragma once

#include "combat/combos/StatDepend.h"
#include "devtools/balance/Ledger.h"
#include "foundation/Prelude.h"

namespace Vardello::BalanceSimulator {

class BalanceSimWorld;

/// The figures and positions of a simulated world at one moment, for the views and the report.
struct BalanceSimSnapshot {
    static BalanceSimSnapshot Of(const BalanceSimWorld& world, bool warmupFinished);

    float elapsedSeconds = 0;
    bool warmupFinished = false;
    /// Since the world was built.
    double goldDelta = 0;
    float energyDelta = 0;
    double currentGold = 0;
    float currentEnergy = 0;
    int deaths = 0;
    float combatSeconds = 0;
    float trainingSeconds = 0;
    float idleSeconds = 0;
    Ledger<float> spawnerClearTimes;
    std::vector<float> fightDurations;

    Vec3 simPlayerPos{};
    std::vector<Vec3> simEnemyPositions;
    std::vector<Vec3> simSpawnerPositions;
    /// In the order of their positions.
    std::vector<std::string> simSpawnerKeys;
    std::vector<Vec3> simLootPositions;
    std::vector<Vec3> simTrainingStationPositions;

    float simPlayerHp = 0;
    float simPlayerHpMax = 0;
    /// Per second of fighting.
    float simPlayerDps = 0;
    int simKills = 0;
    int simPotionCharges = 0;
    /// Its total is the training points.
    StatDepend simTrainingExp;
    int simHandsLevel = 1;
    int simLegsLevel = 1;
    /// These two share a track.
    int simSpinLevel = 1;
    int simJumpLevel = 1;
    int simHpLevel = 1;

    float simComboDamageMultiplier = 1;
    int simComboAutoUpgrades = 0;
    int simComboShardDrops = 0;
    /// Empty when no combo sets the multiplier.
    std::string simComboActiveKey;
    /// The four most advanced combos, a line each.
    std::vector<std::string> simComboRows;
};

} // namespace Vardello::BalanceSimulator
