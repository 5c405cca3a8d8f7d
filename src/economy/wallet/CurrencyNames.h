#pragma once

#include "foundation/services/Consts.h"

namespace Vardello {

enum class CurrencyRarity { None, Common, Rare, Epic, Legendary, Street };

/// The fixed currency keys. Besides these, every combo has a shard currency.
struct CurrencyNames : Consts<CurrencyNames> {
    /// Never a wallet entry.
    VARDELLO_KEY(NONE);
    VARDELLO_KEY(GOLD);
    VARDELLO_KEY(GEMS);
    VARDELLO_KEY(KEY_TEST);
    VARDELLO_KEY(JOKER_COMMON, "SHARD_JOKER_COMMON");
    VARDELLO_KEY(JOKER_RARE, "SHARD_JOKER_RARE");
    VARDELLO_KEY(JOKER_EPIC, "SHARD_JOKER_EPIC");
    VARDELLO_KEY(JOKER_LEGENDARY, "SHARD_JOKER_LEGENDARY");
    VARDELLO_KEY(JOKER_STREET, "SHARD_JOKER_STREET");

    static std::string GetShardKey(std::string_view comboKey);
    static std::string GetJokerKey(CurrencyRarity rarity);
    /// The fixed keys, NONE included, and then every combo's shard key.
    static std::vector<std::string> GetAllCurrencyKeys();
};

} // namespace Vardello
