/*
 * Translates between a spin's symbols and what the screen does with them: amounts to show, reels
 * to highlight, and symbols for a result chosen beforehand. The functions keep no state, so they
 * can be called in any order.
 */
#include "ui/screens/slot_trainer/SlotSymbols.h"

#include <algorithm>

namespace Vardello::UI::SlotTrainer {

float AmountOf(const StatDepend& amounts, std::string_view symbol)
{
    // Must keep the order of StatSymbols, because a symbol's position there is the index here.
    const std::array inOrder{amounts.Hands, amounts.Legs, amounts.Spin, amounts.Jump, amounts.HP};
    const auto stat = std::ranges::find(StatSymbols, symbol);
    return stat == StatSymbols.end() ? 0 : inOrder[stat - StatSymbols.begin()];
}

float GetRewardValueForSymbol(std::string_view symbol, const SlotSpinResult& result)
{
    return symbol == SlotSymbolNames::ENERGY ? result.energyRestore : AmountOf(result.reward, symbol);
}

const std::string& FindDominantSymbol(const SlotSpinResult& result)
{
    return *std::ranges::max_element(result.symbols, {}, [&](const auto& symbol) { return result.Count(symbol); });
}

std::vector<int> GetMatchIndices(const SlotSpinResult& result)
{
    std::vector<int> indices;
    // Reels showing X, Y, X give 0 and 2; three different symbols give an empty list.
    for (int i = 0; i < std::ssize(result.symbols); ++i)
        if (result.Count(result.symbols[i]) > 1)
            indices.push_back(i);
    return indices;
}

std::array<std::string, 3> BuildForcedSymbols(SlotComboType type, std::vector<std::string> unlocked)
{
    const std::string energy = SlotSymbolNames::ENERGY;
    if (unlocked.empty())
        unlocked = {SlotSymbolNames::HANDS, SlotSymbolNames::LEGS};
    const auto firstExcept = [&unlocked](const std::string& x, const std::string& y, const std::string& fallback) {
        const auto found = std::ranges::find_if(unlocked, [&](const auto& key) { return key != x && key != y; });
        return found == unlocked.end() ? fallback : *found;
    };
    // The first unlocked stat; energy stands in only when nothing else is unlocked.
    const std::string a = firstExcept(energy, energy, energy);
    // Energy may be chosen here. With only one symbol unlocked, b falls back to a, and a Pair
    // comes out as three equal symbols.
    const std::string b = firstExcept(a, a, a);

    switch (type) {
    case SlotComboType::Pair:
        return {a, a, b};
    case SlotComboType::StatJackpot:
        return {a, a, a};
    case SlotComboType::EnergyJackpot:
        return {energy, energy, energy};
    default:
        return {a, b, firstExcept(a, b, b)};
    }
}

} // namespace Vardello::UI::SlotTrainer
