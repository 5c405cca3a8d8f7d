#pragma once

#include <string>
#include <vector>

namespace Vardello::UI::SlotTrainer {

/// Three lines of rich text: each symbol's chance, those of a pair and a jackpot, and the guarantee.
std::string BuildSlotOddsText(const std::vector<std::string>& symbols, int spinsUntilGuaranteedJackpot);

} // namespace Vardello::UI::SlotTrainer
