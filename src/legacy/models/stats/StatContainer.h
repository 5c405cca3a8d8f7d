#pragma once

#include "legacy/models/stats/Stat.h"

#include <map>
#include <stdexcept>

namespace Content::Scripts::Stats {

/// A stat as the unit stats window lists it.
template <class T>
class StatViewWrapper {
public:
    StatViewWrapper(T parameter, std::shared_ptr<Stats::Stat> stat) : Parameter(parameter), Stat(std::move(stat)) {}

    const T Parameter;
    const std::shared_ptr<Stats::Stat> Stat;
};

/// The stats of one model by key, each made on its first mention, registration or read, and bound to the container's
/// lifetime. They are never removed; their modifiers come and go with the lifetimes they were registered for.
template <class T>
class StatContainer {
public:
    using OutputTypeSelector = std::function<StatOutputType(T)>;

    /// Without a selector every stat is a Value stat.
    explicit StatContainer(Engine::Lifetime lifetime, OutputTypeSelector outputTypeSelector = {})
        : lifetime(std::move(lifetime)), outputTypeSelector(std::move(outputTypeSelector))
    {
    }

    const Engine::Lifetime& Lifetime() const { return lifetime; }
    /// One per stat, in the order in which the keys were first mentioned.
    const std::vector<StatViewWrapper<T>>& ViewStatWrappers() const { return viewStatWrappers; }

    /// The key's stat, made when missing.
    Stat& GetOrCreateStat(T key)
    {
        if (const auto found = stats.find(key); found != stats.end())
            return *found->second;
        const StatOutputType outputType = outputTypeSelector ? outputTypeSelector(key) : StatOutputType::Value;
        auto stat = std::make_shared<Stats::Stat>(lifetime, outputType);
        viewStatWrappers.emplace_back(key, stat);
        return *stats.emplace(key, std::move(stat)).first->second;
    }
    Stat& Get(T key) { return GetOrCreateStat(key); }
    double GetValue(T key) { return GetOrCreateStat(key).StatValue().Value(); }
    double AsPercent(T key) { return GetOrCreateStat(key).StatValue().ValueAsPercent(); }
    double AsNumber(T key) { return GetOrCreateStat(key).StatValue().ValueAsNumber(); }
    bool HasAnyModifier(T key) { return GetOrCreateStat(key).StatValue().HasAnyModifier(); }
    StatOutputType GetOutputType(T key) { return GetOrCreateStat(key).OutputType(); }
    std::shared_ptr<StatDetails> CreateDetails(T key) { return GetOrCreateStat(key).StatValue().Details(); }

    /// Counts the modifier on the key's stat while the lifetime lasts.
    void Register(const Engine::Lifetime& modifierLifetime, T key, StatModifierPtr modifier)
    {
        GetOrCreateStat(key).Register(modifierLifetime, std::move(modifier));
    }

    /// Nothing for an absent value; the modifier counts only while stateEnabled, when given, holds true.
    void RegisterStat(const Engine::Lifetime& modifierLifetime, T key, StatModifierValuePtr value, StatInfo info,
                      EnabledCell stateEnabled = nullptr)
    {
        if (!value)
            return;
        auto modifier = std::make_shared<StatModifier>(std::move(info), std::move(value), std::move(stateEnabled));
        Register(modifierLifetime, key, std::move(modifier));
    }

    /// The function is asked anew at every recomputation. Throws std::logic_error "Unknown boost type" for a kind
    /// that does not exist, registering nothing.
    void RegisterStat(const Engine::Lifetime& modifierLifetime, T key, StatType type, ModifierValue::Func func,
                      StatInfo info)
    {
        if (type < StatType::Base || type > StatType::Mult)
            throw std::logic_error("Unknown boost type");
        RegisterStat(modifierLifetime, key, StatModifierValue::Of(type, std::move(func)), std::move(info));
    }

    /// Each registers a constant of its kind, and nothing at all, not even the stat, for 0.
    void RegisterBaseValue(const Engine::Lifetime& modifierLifetime, T key, double value, StatInfo info)
    {
        RegisterConstant(modifierLifetime, key, StatType::Base, value, std::move(info));
    }
    void RegisterAdditiveValue(const Engine::Lifetime& modifierLifetime, T key, double value, StatInfo info)
    {
        RegisterConstant(modifierLifetime, key, StatType::Flat, value, std::move(info));
    }
    void RegisterAdditivePercentValue(const Engine::Lifetime& modifierLifetime, T key, double value, StatInfo info)
    {
        RegisterConstant(modifierLifetime, key, StatType::PercentAdd, value, std::move(info));
    }

private:
    void RegisterConstant(const Engine::Lifetime& modifierLifetime, T key, StatType type, double value, StatInfo info)
    {
        if (value == 0)
            return;
        RegisterStat(
            modifierLifetime, key, type, [value] { return value; }, std::move(info));
    }

    Engine::Lifetime lifetime;
    OutputTypeSelector outputTypeSelector;
    std::map<T, std::shared_ptr<Stats::Stat>> stats;
    std::vector<StatViewWrapper<T>> viewStatWrappers;
};

} // namespace Content::Scripts::Stats
