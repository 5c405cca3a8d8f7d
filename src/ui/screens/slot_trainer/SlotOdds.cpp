/*
 * Turns symbol weights and chances from the balance into rich text. The symbol shares are worked
 * out from the given list, whereas the pair and jackpot chances are read as they are and do not
 * depend on it.
 */
#include "ui/screens/slot_trainer/SlotOdds.h"

#include "economy/slot_trainer/SlotTrainerBalance.h"
#include "engine/core/Strings.h"
#include "foundation/Prelude.h"

namespace Vardello::UI::SlotTrainer {

namespace Tuning = Balance::SlotTrainerBalance;

namespace {

// Takes a fraction: 0.125 becomes 12.5 before the pattern is applied.
std::string FormatPercent(float share, std::string_view pattern)
{
    return FormatNumber(share * 100, pattern) + "%";
}

std::string BuildSymbolOddsLine(const std::vector<std::string>& symbols)
{
    float total = 0;
    for (const std::string& symbol : symbols)
        total += Tuning::GetSymbolWeight(symbol);

    std::vector<std::string> pieces;
    // Weights of 3 and 1 show as 75% and 25%. A symbol of weight 0 is left out, which also avoids
    // dividing by a zero total.
    for (const std::string& symbol : symbols)
        if (const float weight = Tuning::GetSymbolWeight(symbol); weight > 0)
            pieces.push_back(
                fmt::format("<sprite name={}><color=#B7B7B7>{}</color>", symbol, FormatPercent(weight / total, "0.#")));
    return Join(pieces, "  ");
}

} // namespace

std::string BuildSlotOddsText(const std::vector<std::string>& symbols, int spinsUntilGuaranteedJackpot)
{
    return fmt::format("{}\n<color=#59D8FF>Pair {}</color> · <color=#FFD64D>Jackpot {}</color>\n"
                       "<color=#FF8CFF>Guaranteed jackpot in {} spin(s)</color>",
                       BuildSymbolOddsLine(symbols), FormatPercent(Tuning::PairChance, "0.0"),
                       FormatPercent(Tuning::JackpotChance, "0.00"), spinsUntilGuaranteedJackpot);
}

} // namespace Vardello::UI::SlotTrainer
