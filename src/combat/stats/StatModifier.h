#pragma once

#include "engine/reactive/Atom.h"
#include "foundation/Prelude.h"

#include <functional>
#include <memory>
#include <string>

namespace Vardello::Stats {

/// How a modifier enters its stat. Bases and flats add up; the other three, PercentAdd too, are factors.
enum class StatType { Base, Flat, PercentAdd, PercentMult, Mult };

using ValueFunc = std::function<double()>;

/// A source of a number, and of what that number will be after its owner's next upgrade. Either may be empty.
struct ModifierValue {
    ValueFunc currentValueFunc{};
    ValueFunc upgradedValueFunc{};

    static ModifierValue Zero();

    bool IsValid() const { return currentValueFunc != nullptr; }
    bool CanGetUpgradedValue() const { return currentValueFunc && upgradedValueFunc; }
    /// 0 without a function.
    double CalcCurrentValue() const { return currentValueFunc ? currentValueFunc() : 0; }
    /// The current value without a function.
    double CalcUpgradedValue() const { return upgradedValueFunc ? upgradedValueFunc() : CalcCurrentValue(); }
};

/// What a modifier contributes, and how.
struct StatModifierValue {
    StatType type = StatType::Base;
    ModifierValue source{};

    static StatModifierValue Empty() { return {StatType::Base, ModifierValue::Zero()}; }
};

/// Where a modifier comes from.
struct StatInfo {
    /// The group under which it is listed and removed.
    std::string category{};
    /// The text key of its label; may be empty.
    std::string localizationKey{};

    bool operator==(const StatInfo&) const = default;
};

/// The usual origins of modifiers.
namespace StatInfos {
StatInfo Initial();
StatInfo Upgrade(const std::string& key);
StatInfo Item(const std::string& key);
StatInfo Mastery(const std::string& comboKey);
} // namespace StatInfos

using EnabledCell = std::shared_ptr<Atom<bool>>;

struct StatModifier {
    StatModifierValue value{};
    StatInfo info{};
    /// Switches it on and off; without a cell it is always on.
    EnabledCell enabled{};
};

} // namespace Vardello::Stats
