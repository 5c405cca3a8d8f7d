#pragma once

#include "combat/stats/Stat.h"
#include "foundation/services/Savable.h"

/// The stats that belong to the whole run.
namespace Vardello::Stats::GlobalStats {

/// The player's energy cap: 100, plus what quests, zones, upgrades and the shop add.
Stat& EnergyMax();
/// The cap bought in the shop. Whoever changes it invalidates EnergyMax.
Savable<double>& ShopEnergyCapBonus();

/// Each starts at 1.
Stat& TrainingEfficiencyMultiplier();
Stat& TrainerFatigueDecayMultiplier();
Stat& GoldGainMultiplier();

} // namespace Vardello::Stats::GlobalStats
