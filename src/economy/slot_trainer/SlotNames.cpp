/*
 * Maps a symbol's key to its label and to its icon name, two lookups that share no state and hand
 * an unlisted key back unchanged.
 */
#include "economy/slot_trainer/SlotNames.h"

namespace Vardello::SlotTrainer {

std::string SlotStatDisplayNames::Get(std::string_view key)
{
    if (key == SlotSymbolNames::HANDS)
        return "Damage";
    if (key == SlotSymbolNames::HP)
        return "Max HP";
    return std::string(key);
}

std::string SlotStatIconNames::Get(std::string_view key)
{
    static constexpr std::pair<const char*, const char*> Icons[] = {
        {SlotSymbolNames::HANDS, "slot_hands"}, {SlotSymbolNames::LEGS, "slot_legs"},
        {SlotSymbolNames::SPIN, "slot_spin"},   {SlotSymbolNames::JUMP, "slot_jump"},
        {SlotSymbolNames::HP, "stat_hp"},
    };
    for (const auto& [symbol, icon] : Icons)
        if (key == symbol)
            return icon;
    // ENERGY has no entry above, so its key "energy" doubles as the icon's name.
    return std::string(key);
}

} // namespace Vardello::SlotTrainer
