#include "economy/slot_trainer/SlotSpinResult.h"

#include "economy/slot_trainer/SlotNames.h"

namespace Vardello::SlotTrainer {

SlotSpinResult SlotSpinResult::Create(std::string s1, std::string s2, std::string s3)
{
    SlotSpinResult result;
    if (s1 == s2 && s2 == s3)
        result.comboType = s1 == SlotSymbolNames::ENERGY ? SlotComboType::EnergyJackpot : SlotComboType::StatJackpot;
    else if (s1 == s2 || s2 == s3 || s1 == s3)
        result.comboType = SlotComboType::Pair;
    result.symbols = {std::move(s1), std::move(s2), std::move(s3)};
    return result;
}

int SlotSpinResult::Count(std::string_view symbol) const
{
    return static_cast<int>(std::ranges::count(symbols, symbol));
}

} // namespace Vardello::SlotTrainer
