#pragma once

#include "engine/reactive/Atom.h"
#include "legacy/models/stats/StatParameters.h"

#include <functional>
#include <memory>

namespace Content::Scripts::Stats {

using Vardello::Stats::StatInfo;
namespace StatInfos = Vardello::Stats::StatInfos;

/// Whole percents are scaled by the single-precision hundredth, widened, so that saved balances keep their sums.
inline constexpr double PercentFactor = static_cast<double>(0.01f);

/// Thrown when a value cell is asked for a number it has no function for.
class NullReferenceError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// One source of a number, asked anew at every computation so that it can follow a changing source, and optionally
/// what that number becomes after the source's next upgrade.
class ModifierValue {
public:
    using Func = std::function<double()>;

    explicit ModifierValue(Func currentValueFunc, Func upgradedValueFunc = {})
        : currentValueFunc(std::move(currentValueFunc)), upgradedValueFunc(std::move(upgradedValueFunc))
    {
    }

    /// A cell that answers 0 and has no upgraded value.
    static std::shared_ptr<ModifierValue> Zero();

    bool IsValid() const { return currentValueFunc != nullptr; }
    bool CanGetUpgradedValue() const { return currentValueFunc && upgradedValueFunc; }
    /// Throws NullReferenceError without a current function.
    double CalcCurrentValue() const;
    /// Throws NullReferenceError unless both functions are present.
    double CalcUpgradedValue() const;

    Func currentValueFunc;
    Func upgradedValueFunc;
};

using ModifierValuePtr = std::shared_ptr<ModifierValue>;

/// The value of one modifier: five optional cells, as a rule exactly one of them set. Every set cell counts.
class StatModifierValue {
public:
    /// A value with a zero base.
    static std::shared_ptr<StatModifierValue> Empty();
    /// A value whose cell of the given kind holds the function.
    static std::shared_ptr<StatModifierValue> Of(StatType type, ModifierValue::Func current);

    bool IsValid() const { return FirstSet() != nullptr; }
    /// The first set cell, in the order baseValue, flat, mult, percentMult, percentAdd; null without one.
    ModifierValuePtr ModifierValue() const { return FirstSet(); }
    /// Whether the first set cell is a percentage; a value without any set cell counts as one.
    bool IsPercentModifier() const;
    /// The kind of the first set cell; a value without any set cell reports Mult.
    Vardello::Stats::StatType StatType() const;
    /// The cell of a kind; throws std::logic_error "Unknown boost type" for a kind that does not exist.
    ModifierValuePtr& Cell(Vardello::Stats::StatType type);
    const ModifierValuePtr& Cell(Vardello::Stats::StatType type) const
    {
        return const_cast<StatModifierValue*>(this)->Cell(type);
    }

    ModifierValuePtr baseValue;
    ModifierValuePtr flat;
    ModifierValuePtr mult;
    ModifierValuePtr percentMult;
    ModifierValuePtr percentAdd;

private:
    ModifierValuePtr FirstSet() const;
};

using StatModifierValuePtr = std::shared_ptr<StatModifierValue>;
using EnabledCell = std::shared_ptr<Engine::Atom<bool>>;

/// A labelled value that counts while its enabled cell, if it has one, holds true.
struct StatModifier {
    StatInfo Info;
    StatModifierValuePtr Value;
    EnabledCell Enabled;

    /// Reads the enabled cell, so that a computation follows it.
    bool IsEnabled() const { return !Enabled || Enabled->Value(); }
};

using StatModifierPtr = std::shared_ptr<StatModifier>;

} // namespace Content::Scripts::Stats
