/*
 * Works out what shop packs pay and holds the fixed prices and fallback rates. Only gold scales
 * with the player's income.
 */
#include "economy/shop/ShopBalance.h"

#include "economy/shop/AdRewardCurve.h"
#include "economy/wallet/CurrencyNames.h"
#include "engine/core/Math.h"

namespace Vardello::Balance::ShopBalance {

double CurrencySpec::Resolve(double goldPerMinute) const
{
    // The view makes this compare text, not pointers. At 10 gold a minute, 18.5 minutes pay 185; a
    // half rounds to the even number, so 17.5 gives 18.
    return std::string_view(currencyKey) == CurrencyNames::GOLD ? Engine::RoundHalfEven(amount * goldPerMinute)
                                                                : amount;
}

Cost GetFreeReward()
{
    return Cost::Gold(10);
}

float GetStatRpmFallback(std::string_view statKey)
{
    constexpr Ads::AdRewardCurve::Point Fallback{
        .hpExpPerMin = 0.12989333f, .handsPerMin = 1.1152667f, .legsPerMin = 0.925f, .jumpPerMin = 0.634f};
    return Fallback.StatPerMin(statKey);
}

int GetComboPriceByRarity(ComboRarity rarity)
{
    switch (rarity) {
    case ComboRarity::Rare:
        return 250;
    case ComboRarity::Epic:
        return 500;
    case ComboRarity::Legendary:
        return 1000;
    case ComboRarity::Street:
        return 2000;
    // Any rarity not listed above costs 100.
    default:
        return 100;
    }
}

} // namespace Vardello::Balance::ShopBalance
