/*
 * Holds a spin's symbols and derives the combo from how often the commonest one occurs; Create
 * fills the symbols first because CalculateComboType reads them.
 */
#include "economy/slot_trainer/SlotSpinResult.h"

#include "economy/slot_trainer/SlotNames.h"

namespace Vardello::SlotTrainer {

SlotSpinResult SlotSpinResult::Create(std::string s1, std::string s2, std::string s3)
{
    SlotSpinResult result;
    result.symbols = {std::move(s1), std::move(s2), std::move(s3)};
    result.comboType = result.CalculateComboType();
    return result;
}

SlotComboType SlotSpinResult::CalculateComboType() const
{
    // The maximum compares counts, not names: for Hands, energy, energy it is energy with 2, a
    // Pair like that of a stat.
    const auto most = std::ranges::max(symbols, {}, [this](const std::string& symbol) { return Count(symbol); });
    switch (Count(most)) {
    case 3:
        return most == SlotSymbolNames::ENERGY ? SlotComboType::EnergyJackpot : SlotComboType::StatJackpot;
    case 2:
        return SlotComboType::Pair;
    default:
        return SlotComboType::None;
    }
}

int SlotSpinResult::Count(std::string_view symbol) const
{
    return static_cast<int>(std::ranges::count(symbols, symbol));
}

} // namespace Vardello::SlotTrainer
