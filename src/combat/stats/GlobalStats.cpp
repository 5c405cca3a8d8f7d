/*
 * Hands out references into one shared Table, so a modifier that one caller adds to a stat shows
 * for everyone who reads it.
 */
#include "combat/stats/GlobalStats.h"

namespace Vardello::Stats::GlobalStats {

namespace {

struct Table {
    Stat trainingEfficiencyMultiplier = Stat::CreateBase(1);
    Stat trainerFatigueDecayMultiplier = Stat::CreateBase(1);
    Stat goldGainMultiplier = Stat::CreateBase(1);
    Stat energyMax = Stat::CreateBase(100);
    // Kept beside energyMax, which starts from its base of 100 alone and knows nothing of this
    // bonus until some modifier reads it.
    Savable<double> shopEnergyCapBonus{"shop.energyCapBonus", 0, false};
};

} // namespace

Stat& EnergyMax()
{
    return Global<Table>().energyMax;
}

Savable<double>& ShopEnergyCapBonus()
{
    return Global<Table>().shopEnergyCapBonus;
}

Stat& TrainingEfficiencyMultiplier()
{
    return Global<Table>().trainingEfficiencyMultiplier;
}

Stat& TrainerFatigueDecayMultiplier()
{
    return Global<Table>().trainerFatigueDecayMultiplier;
}

Stat& GoldGainMultiplier()
{
    return Global<Table>().goldGainMultiplier;
}

} // namespace Vardello::Stats::GlobalStats
