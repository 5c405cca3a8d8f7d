/*
 * Builds the base stat lists for currencies, energy, the shield and buffs, and gives every quest
 * step a goal of 1. Each list is made on the first call that needs it, kept in a function-local
 * static and returned by value, so a caller can change its copy of the list without touching the
 * table. Unknown keys are handled in two ways: currencies throw, while buffs hand SelectRow a
 * fallback row of zeros.
 */
#include "legacy/models/balance/Balance.h"

#include <limits>

namespace Content::Scripts::Balance {

namespace {

using P = StatParameters;

BaseStatList BaseSeeds(const std::vector<std::pair<P, double>>& seeds)
{
    BaseStatList list;
    for (const auto& [parameter, value] : seeds)
        list.push_back({parameter, StatType::Base, ConstantValue(value)});
    return list;
}

BaseStatList BuffSeeds(double duration, double strength)
{
    return BaseSeeds({{P::Duration, duration},
                      {P::Strength, strength},
                      {P::DamagePerSeconds, 0},
                      {P::DamagePerSecondsByHealthPercent, 0},
                      {P::DamagePerSecondsFrequency, 0}});
}

} // namespace

BaseStatList Balance::Currencies::GetCurrenciesBaseStats(std::string_view key)
{
    // The largest finite double stands as the cap, so in practice the amount of coins has no
    // limit.
    static const BaseStatList coin = BaseSeeds({{P::MaxAmount, std::numeric_limits<double>::max()}});
    if (key != "coin")
        throw ArgumentOutOfRangeError("key", std::string(key), "invalid key");
    return coin;
}

BaseStatList Balance::Energy::GetEnergyBaseStats()
{
    static const BaseStatList seeds = BaseSeeds({{P::EnergyRate, 1}, {P::EnergyCapacity, 120}});
    return seeds;
}

BaseStatList Balance::Shield::GetBaseStats()
{
    static const BaseStatList seeds =
        BaseSeeds({{P::ShieldParryTime, 0.25}, {P::ShieldCharges, 3}, {P::ShieldChargeCooldown, 1.5}});
    return seeds;
}

BaseStatList Balance::Buffs::GetBuffsBaseStats(std::string_view key)
{
    static const std::vector<std::pair<std::string_view, BaseStatList>> rows{
        {"test_decrease_strength", BuffSeeds(2, 2)}};
    static const BaseStatList fallback = BuffSeeds(0, 0);
    return SelectRow(rows, fallback, key);
}

float Balance::QuestSteps::GetGoal(std::string_view /*key*/)
{
    return 1;
}

} // namespace Content::Scripts::Balance
