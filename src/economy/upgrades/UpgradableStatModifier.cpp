/*
 * Feeds an upgradable's value into a stat as a modifier. The modifier holds a function instead of
 * a number, so it reads the level at the time it is evaluated.
 */
#include "economy/upgrades/UpgradableStatModifier.h"

namespace Vardello {

Stats::Stat::ModifierPtr UpgradableExtensions::ModifyStat(const Upgradable& upgradable, Stats::Stat& stat,
                                                          Stats::StatType type, Stats::StatInfo info,
                                                          const Tracked* lifetime, float scale)
{
    // With a scale of 0.5, a value of 20 adds 10. Once the upgradable is gone the modifier is
    // worth 0, which matters when the lifetime outlasts it.
    const auto value = [source = Ref<const Upgradable>(upgradable), scale]() -> double {
        return source ? scale * source->Value() : 0;
    };
    return stat.AddModifier(type, value, std::move(info.category), std::move(info.localizationKey),
                            lifetime ? *lifetime : stat);
}

} // namespace Vardello

namespace Vardello::Upgrades {

UpgradableStatModifier::UpgradableStatModifier(CostFunction cost, ValueFunction compute, int startLevel, int maxLevel,
                                               Stats::Stat* targetStat, Stats::StatType statType,
                                               std::optional<Stats::StatInfo> info, bool autoBind)
    : Upgradable(std::move(cost), std::move(compute), startLevel, maxLevel), targetStat(targetStat), statType(statType),
      info(info.value_or(Stats::StatInfo{"Upgrades", "Stat"}))
{
    // Passes itself as the lifetime, so the modifier ends with this object. The base and the
    // fields that Bind reads are already initialised here.
    if (autoBind)
        Bind(*this);
}

void UpgradableStatModifier::Bind(const Tracked& lifetime) const
{
    if (targetStat)
        UpgradableExtensions::ModifyStat(*this, *targetStat, statType, info, &lifetime);
}

} // namespace Vardello::Upgrades
