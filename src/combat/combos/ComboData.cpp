/*
 * Finds combos by key with a linear scan, and refreshes the stats of the live player's runtime
 * combos.
 */
#include "combat/combos/ComboData.h"

#include "combat/combos/PlayerComboInventory.h"
#include "combat/units/PlayerController.h"

#include <algorithm>

namespace Vardello {

std::shared_ptr<const Combo> ComboData::GetByKey(std::string_view key) const
{
    const auto entry = std::ranges::find_if(entries, [key](const auto& combo) { return combo->key == key; });
    // The empty key is refused even if an entry matches it, so a combo without a key cannot be
    // found this way.
    return key.empty() || entry == entries.end() ? nullptr : *entry;
}

void ComboData::InvalidateAllCombos()
{
    const PlayerController* player = Service<PlayerController>::Get();
    if (!player) {
        Log::Warning("[ComboData] No live PlayerController — nothing to invalidate.");
        return;
    }
    for (const auto& combo : player->combos.Items())
        combo->Stats()->InvalidateAll();
    Log::Info("[ComboData] Invalidated {0} runtime combos on player.", player->combos.Items().size());
}

} // namespace Vardello
