#pragma once

#include "combat/stats/Stat.h"
#include "economy/upgrades/Upgradable.h"

namespace Vardello::UpgradableExtensions {

/// Adds a modifier that is worth scale times the upgradable's value. It stays for the lifetime, or without one as long
/// as the stat.
Stats::Stat::ModifierPtr ModifyStat(const Upgradable& upgradable, Stats::Stat& stat, Stats::StatType type,
                                    Stats::StatInfo info, const Tracked* lifetime = nullptr, float scale = 1);

} // namespace Vardello::UpgradableExtensions

namespace Vardello::Upgrades {

/// An upgradable that knows which stat its value goes into.
class UpgradableStatModifier final : public Upgradable {
public:
    /// With autoBind it modifies the stat from now on, for as long as it lives.
    UpgradableStatModifier(CostFunction cost, ValueFunction compute, int startLevel, int maxLevel,
                           Stats::Stat* targetStat, Stats::StatType statType,
                           std::optional<Stats::StatInfo> info = std::nullopt, bool autoBind = true);

    /// Adds one more modifier to the stat, for the lifetime. Nothing without a stat.
    void Bind(const Tracked& lifetime) const;

    const Ref<Stats::Stat> targetStat;
    const Stats::StatType statType;
    const Stats::StatInfo info;
};

} // namespace Vardello::Upgrades
