#pragma once

#include "combat/stats/Stat.h"

#include <map>

namespace Vardello::Stats {

/// One stat for each member of an enumeration, made on first use.
template <class TEnum>
class StatContainer {
public:
    using OutputSelector = std::function<StatOutputType(TEnum)>;

    /// Without a selector every stat is a plain Value.
    explicit StatContainer(OutputSelector output = {}) : output(std::move(output)) {}

    Stat& GetOrCreateStat(TEnum key)
    {
        return stats.try_emplace(key, output ? output(key) : StatOutputType::Value).first->second;
    }

    void InvalidateAll()
    {
        for (auto& [key, stat] : stats)
            stat.Invalidate();
    }

    /// Adds a modifier to the key's stat until the lifetime ends.
    void RegisterStat(const Tracked& lifetime, TEnum key, StatModifierValue value, StatInfo info,
                      EnabledCell enabled = nullptr)
    {
        StatModifier modifier{std::move(value), std::move(info), std::move(enabled)};
        GetOrCreateStat(key).Register(lifetime, std::make_shared<StatModifier>(std::move(modifier)));
    }

    /// RegisterStat for each type of modifier.
    void RegisterBaseValue(const Tracked& lifetime, TEnum key, ValueFunc value, StatInfo info)
    {
        RegisterStat(lifetime, key, {StatType::Base, {std::move(value)}}, std::move(info));
    }
    void RegisterAdditiveValue(const Tracked& lifetime, TEnum key, ValueFunc value, StatInfo info)
    {
        RegisterStat(lifetime, key, {StatType::Flat, {std::move(value)}}, std::move(info));
    }
    void RegisterMultiplier(const Tracked& lifetime, TEnum key, ValueFunc value, StatInfo info)
    {
        RegisterStat(lifetime, key, {StatType::Mult, {std::move(value)}}, std::move(info));
    }
    void RegisterAdditivePercent(const Tracked& lifetime, TEnum key, ValueFunc value, StatInfo info)
    {
        RegisterStat(lifetime, key, {StatType::PercentAdd, {std::move(value)}}, std::move(info));
    }
    void RegisterPercentMultiplier(const Tracked& lifetime, TEnum key, ValueFunc value, StatInfo info)
    {
        RegisterStat(lifetime, key, {StatType::PercentMult, {std::move(value)}}, std::move(info));
    }

private:
    OutputSelector output;
    std::map<TEnum, Stat> stats;
};

} // namespace Vardello::Stats
