/*
 * Turns plain numbers into the shared value functions and stat modifiers that the balance tables
 * hand out, and feeds lists of such seeds to a stat container.
 */
#include "legacy/models/balance/BaseStats.h"

namespace Content::Scripts::Balance {

SharedValueFunc ConstantValue(double value)
{
    return std::make_shared<const std::function<double()>>([value] { return value; });
}

void RegisterBaseStats(Stats::StatContainer<StatParameters>& stats, const Engine::Lifetime& lifetime,
                       const BaseStatList& list)
{
    const Stats::StatInfo initial = Stats::StatInfos::Initial();
    // Each registered getter keeps its own share of the value function, so the list itself may be
    // a temporary.
    for (const BaseStat& seed : list)
        stats.RegisterStat(
            lifetime, seed.parameter, seed.type, [value = seed.value] { return (*value)(); }, initial);
}

Stats::StatModifierValuePtr AppliedValue(StatType type, double value)
{
    return Stats::StatModifierValue::Of(type, [value] { return value; });
}

} // namespace Content::Scripts::Balance
