#pragma once

#include "combat/combos/ComboRarity.h"
#include "economy/wallet/CurrencyNames.h"

namespace Vardello::ComboRarityExtensions {

/// The rarity of a combo's shards; None for a value that is no rarity.
constexpr CurrencyRarity ToCurrencyRarity(ComboRarity rarity)
{
    // The two enumerations number the rarities alike.
    const bool isRarity = rarity >= ComboRarity::Common && rarity <= ComboRarity::Street;
    return isRarity ? static_cast<CurrencyRarity>(rarity) : CurrencyRarity::None;
}

} // namespace Vardello::ComboRarityExtensions
