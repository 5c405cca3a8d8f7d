#pragma once

#include "combat/stats/MainStatType.h"
#include "combat/units/LootList.h"

#include <string>

namespace Vardello {

namespace Units {
struct UnitDefinition;
}

/// What an enemy may drop. Ranges include both ends, and chances are in percent.
struct EnemyDrops {
    bool dropEnergyOnDeath = true;
    int energyLootMin = 1;
    int energyLootMax = 3;

    bool dropGoldOnDeath = true;
    int goldMin = 5;
    int goldMax = 50;

    bool dropComboShardsOnDeath = false;
    std::string comboShardKey = "NONE";
    int comboShardAmount = 1;
    float comboShardDropChance = 100;

    bool dropStatsOnDeath = false;
    float statDropChance = 0;
    int statDropAmount = 1;
    /// Empty means any playable stat.
    std::vector<Stats::MainStatType> statDropTypes;

    bool dropGemsOnDeath = false;
    float gemsDropChance = 0;
    int gemsDropMin = 0;
    int gemsDropMax = 0;

    /// These settings with every range in order and every amount and chance in bounds.
    EnemyDrops Sanitised() const;
    /// Draws one enemy's loot: energy, gold, stat experience, gems and shards, in that order.
    Loot::LootList Roll() const;
};

/// Draws the healing-potion charges that one enemy of this kind carries.
Loot::LootList RollPotionCharges(const Units::UnitDefinition& definition);

} // namespace Vardello
