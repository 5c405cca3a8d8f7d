/*
 * Builds the currency keys that are derived from a combo or a rarity, and lists them after the
 * fixed ones.
 */
#include "economy/wallet/CurrencyNames.h"

#include "combat/combos/ComboNames.h"
#include "engine/core/Strings.h"
#include "foundation/services/EnumNames.h"

namespace Vardello {

std::string CurrencyNames::GetShardKey(std::string_view comboKey)
{
    return "SHARD_" + std::string(comboKey);
}

std::string CurrencyNames::GetJokerKey(CurrencyRarity rarity)
{
    // The upper case makes the result equal the fixed joker keys: Common gives
    // "SHARD_JOKER_COMMON".
    return "SHARD_JOKER_" + Engine::ToUpper(EnumNames<CurrencyRarity>::GetName(rarity));
}

std::vector<std::string> CurrencyNames::GetAllCurrencyKeys()
{
    std::vector<std::string> keys = GetNames();
    for (const std::string& comboKey : ComboNames::GetNames())
        if (comboKey != ComboNames::NONE)
            keys.push_back(GetShardKey(comboKey));
    return keys;
}

} // namespace Vardello
