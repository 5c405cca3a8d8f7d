/*
 * Builds the shop's entries with their payouts already worked out. The amounts are constant once
 * an entry exists, so a change of income needs new entries, not an update of the old ones.
 */
#include "economy/shop/ShopItemDef.h"

#include "economy/shop/ShopBalance.h"

namespace Vardello::Shop {

CurrencyShopItemDef::CurrencyShopItemDef(std::string id, std::string iconKey, std::string rewardKey,
                                         double rewardAmount, double gemsPrice)
    : ShopItemDef(std::move(id), std::move(iconKey)), rewardKey(std::move(rewardKey)), rewardAmount(rewardAmount),
      gemsPrice(gemsPrice)
{
}

// The payout is minutes times income, rounded once at the end. At 2 a minute, 30 minutes pay 60;
// given away, 60 / 25 = 2.4 becomes 2.
StatShopItemDef::StatShopItemDef(std::string id, std::string iconKey, std::string statKey, float value,
                                 double gemsPrice, int requiredLocationNumber, bool isFree, double rpm)
    : ShopItemDef(std::move(id), std::move(iconKey)), statKey(std::move(statKey)), value(value), gemsPrice(gemsPrice),
      requiredLocationNumber(requiredLocationNumber), isFree(isFree),
      resolvedAmount(RoundHalfEven(value * rpm / (isFree ? FreeDivisor : 1)))
{
}

ShopItems MakeCurrencyItems(double goldPerMinute)
{
    using namespace Balance::ShopBalance;
    ShopItems items{std::make_shared<FreeItemDef>(FreeItemId, FreeIconKey)};
    // The packs keep the order of the balance table, after the free entry.
    for (const CurrencySpec& pack : CurrencyPacks)
        items.push_back(std::make_shared<CurrencyShopItemDef>(pack.id, pack.iconKey, pack.currencyKey,
                                                              pack.Resolve(goldPerMinute), pack.gemsPrice));
    return items;
}

} // namespace Vardello::Shop
