#pragma once

#include "combat/combos/StatDepend.h"

#include <array>
#include <string>

namespace Vardello::SlotTrainer {

/// No spin gives Triple: three equal symbols are always a jackpot.
enum class SlotComboType { None, Pair, Triple, StatJackpot, EnergyJackpot };

/// The three symbols of one spin and, once SlotTrainerBalance::CalculateRewards has priced it, what it pays.
struct SlotSpinResult {
    /// An unpriced result, with its combo type.
    static SlotSpinResult Create(std::string s1, std::string s2, std::string s3);

    /// How many reels show the symbol.
    int Count(std::string_view symbol) const;
    /// From the symbols: three alike are a jackpot, of energy or of a stat, and two alike a pair.
    SlotComboType CalculateComboType() const;
    bool HasStatReward() const { return reward.HasAny(); }
    bool HasEnergyReward() const { return energyRestore > 0; }

    /// Left to right.
    std::array<std::string, 3> symbols;
    SlotComboType comboType = SlotComboType::None;
    float comboMultiplier = 0;
    /// Experience per main stat.
    StatDepend reward;
    float energyRestore = 0;
};

} // namespace Vardello::SlotTrainer
