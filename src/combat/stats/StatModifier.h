#pragma once

#include "engine/reactive/Atom.h"
#include "foundation/Prelude.h"
#include "foundation/stats/StatBasics.h"

#include <functional>
#include <memory>
#include <string>

namespace Vardello::Stats {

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

using EnabledCell = std::shared_ptr<Atom<bool>>;

struct StatModifier {
    StatModifierValue value{};
    StatInfo info{};
    /// Switches it on and off; without a cell it is always on.
    EnabledCell enabled{};
};

} // namespace Vardello::Stats
