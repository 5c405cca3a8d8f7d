#pragma once

#include "economy/slot_trainer/SlotNames.h"
#include "economy/slot_trainer/SlotSpinResult.h"

#include <vector>

// What the slot-machine screen reads from a spin's symbols.
namespace Vardello::UI::SlotTrainer {

using namespace Vardello::SlotTrainer;

/// In the order in which the screen lists them.
inline constexpr std::array StatSymbols{SlotSymbolNames::HANDS, SlotSymbolNames::LEGS, SlotSymbolNames::SPIN,
                                        SlotSymbolNames::JUMP, SlotSymbolNames::HP};

/// The amount of a stat's symbol; 0 for any other.
float AmountOf(const StatDepend& amounts, std::string_view symbol);
/// The experience, or the energy, that the symbol brought.
float GetRewardValueForSymbol(std::string_view symbol, const SlotSpinResult& result);
/// The most frequent symbol; of equals, the leftmost.
const std::string& FindDominantSymbol(const SlotSpinResult& result);
/// The reels whose symbol is also on another.
std::vector<int> GetMatchIndices(const SlotSpinResult& result);
/// Three symbols, of the unlocked ones, that make that kind of result as far as they can.
std::array<std::string, 3> BuildForcedSymbols(SlotComboType type, std::vector<std::string> unlocked);

} // namespace Vardello::UI::SlotTrainer
