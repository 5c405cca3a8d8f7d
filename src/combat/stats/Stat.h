#pragma once

#include "combat/stats/StatModifier.h"

#include <vector>

namespace Vardello::Stats {

/// A number composed of modifiers: (bases + flats) times all factors. It is cached until a modifier comes, goes or is
/// switched, an observable that one of them read changes, or Invalidate is called.
class Stat final : public Tracked {
public:
    using ModifierPtr = std::shared_ptr<StatModifier>;

    explicit Stat(StatOutputType outputType = StatOutputType::Value);
    /// A stat that starts with one constant base.
    static Stat CreateBase(double baseValue, StatOutputType outputType = StatOutputType::Value)
    {
        return Stat(baseValue, outputType);
    }

    double Value() const;
    /// The value once every modifier's owner has made its next upgrade.
    double UpgradedValue() const;
    operator double() const { return Value(); }
    /// The value, for a stat read as a number or as a percentage: the output type changes only how it is shown.
    double ValueAsNumber() const { return Value(); }
    double ValueAsPercent() const { return Value(); }
    StatOutputType OutputType() const { return outputType; }

    /// Each adds a modifier that can be switched off. Without a lifetime it stays until it is removed by category.
    /// They throw for a type that does not exist.
    ModifierPtr AddModifier(StatType type, double constant, std::string category, std::string localizationKey = {});
    ModifierPtr AddModifier(StatType type, ValueFunc current, std::string category, std::string localizationKey = {});
    ModifierPtr AddModifier(StatType type, ValueFunc current, std::string category, std::string localizationKey,
                            const Tracked& lifetime);
    ModifierPtr AddModifier(StatType type, ValueFunc current, ValueFunc upgraded, std::string category,
                            std::string localizationKey);
    /// Adds a modifier until the lifetime ends; nothing when it already has.
    void Register(const Tracked& lifetime, ModifierPtr modifier);
    /// Also those that have a lifetime.
    void RemoveAllByCategory(std::string_view category);
    /// For when an input that is not observable has changed.
    void Invalidate();

    /// In the order added.
    const std::vector<ModifierPtr>& Modifiers() const { return modifiers; }
    bool HasAnyModifier() const;
    /// What each modifier says of itself, in the order added.
    std::vector<StatInfo> EnumerateStatInfos() const;

private:
    Stat(double baseValue, StatOutputType outputType);

    ModifierPtr Add(const Tracked& lifetime, StatModifierValue contribution, StatInfo info);
    void Remove(const ModifierPtr& modifier);
    double Compose(double (ModifierValue::*read)() const) const;

    StatOutputType outputType;
    std::vector<ModifierPtr> modifiers;
    Atom<int> version;
    Computed<double> value;
    Computed<double> upgradedValue;
};

} // namespace Vardello::Stats
