#pragma once

#include "combat/combos/Combo.h"

#include <string_view>

namespace Vardello {

/// A catalogue of combos. The player owns one RuntimeCombo for each entry of the game's; enemies have their own.
struct ComboData {
    /// The first combo with that key; null for an empty or unknown one.
    std::shared_ptr<const Combo> GetByKey(std::string_view key) const;
    /// For developers: makes every combo of the live player recompute its stats.
    static void InvalidateAllCombos();

    std::shared_ptr<const StrikeData> strikeData;
    /// Never null.
    std::vector<std::shared_ptr<const Combo>> entries;
};

} // namespace Vardello
