/*
 * Builds the shop's item lists to suit the current player. His stats give a power, at which the ad
 * reward curve is sampled for income per minute, and SampleRatePerMin picks one rate from that or
 * falls back to a fixed one. Stat packs are also filtered by the player's location and by whether
 * he can use the stat.
 */
#include "ui/screens/shop/ShopOffers.h"

#include "combat/units/PlayerController.h"
#include "economy/shop/AdRewardCurve.h"
#include "economy/shop/ShopBalance.h"
#include "economy/wallet/CurrencyNames.h"
#include "world/map/MapNames.h"

namespace Vardello::UI::Shop::ShopOffers {

using namespace Balance::ShopBalance;
using namespace Vardello::Shop;

namespace {

constexpr std::string_view HealthKey = "HP";
constexpr float FallbackGoldPerMin = 3;

/// Zeros without a curve.
Ads::AdRewardCurve::Point PlayerIncome()
{
    // Without a player the curve is sampled at power 0.
    float power = 0;
    if (const PlayerController* player = Service<PlayerController>::Get()) {
        const MainStatsXP& stats = player->stats;
        power = Ads::AdRewardCurve::ComputePower(stats.hands.Value(), stats.legs.Value(), stats.spin.Value(),
                                                 stats.jump.Value());
    }
    const auto curve = Ads::AdRewardCurveProvider::Get();
    return curve ? curve->SamplePoint(power) : Ads::AdRewardCurve::Point{};
}

// Health is useful to everyone, while any other stat needs a player with an unlocked combo for it.
bool PlayerHasUseFor(std::string_view statKey)
{
    const PlayerController* player = Service<PlayerController>::Get();
    return statKey == HealthKey || (player && player->HasUnlockedComboForStat(statKey));
}

ShopItems BuildStatItems(std::span<const StatPackSpec> packs)
{
    const int location = GetPlayerLocationNumber();
    ShopItems items;
    // Without a player the location is 0, so packs that require location 1 or higher drop out.
    for (const StatPackSpec& pack : packs)
        if (location >= pack.requiredLocationNumber && PlayerHasUseFor(pack.statKey))
            items.push_back(std::make_shared<StatShopItemDef>(pack.id, pack.iconKey, pack.statKey, pack.amount,
                                                              pack.gemsPrice, pack.requiredLocationNumber, false,
                                                              SampleRatePerMin(pack.statKey)));
    return items;
}

} // namespace

std::optional<ShopItems> BuildItemsForSection(std::string_view sectionKey)
{
    if (sectionKey == ShopSectionNames::CURRENCIES)
        return MakeCurrencyItems(SampleRatePerMin(CurrencyNames::GOLD));
    if (sectionKey == ShopSectionNames::STATS)
        return BuildStatItems(StatCombatPacks);
    if (sectionKey == ShopSectionNames::STATS_HP)
        return BuildStatItems(StatHealthPacks);
    // Tells an unknown section apart from a known one whose list came out empty.
    return std::nullopt;
}

ShopItems BuildPostRewardedStatItems(std::string_view statKey)
{
    ShopItems items = statKey == HealthKey ? BuildStatItems(StatHealthPacks) : BuildStatItems(StatCombatPacks);
    // The cast holds because BuildStatItems makes nothing but StatShopItemDef items.
    std::erase_if(items, [&](const auto& item) { return static_cast<StatShopItemDef&>(*item).statKey != statKey; });
    return items;
}

double SampleRatePerMin(std::string_view key)
{
    const Ads::AdRewardCurve::Point income = PlayerIncome();
    if (key == CurrencyNames::GOLD)
        return income.goldPerMin > 0 ? income.goldPerMin : FallbackGoldPerMin;
    if (key == HealthKey)
        return income.hpExpPerMin > 0 ? income.hpExpPerMin : GetStatRpmFallback(key);
    return std::max(GetStatRpmFallback(key), income.StatPerMin(key));
}

int GetPlayerLocationNumber()
{
    using Zones = Map::MapZoneNames;
    const std::string_view zones[] = {Zones::ZONE_1, Zones::ZONE_2, Zones::ZONE_3, Zones::ZONE_4};
    const PlayerController* player = Service<PlayerController>::Get();
    // Locations count from 1 in the order of the array, so ZONE_3 at offset 2 gives 3. No player,
    // or a zone outside the array, gives 0.
    const auto zone = player ? std::ranges::find(zones, player->CurrentMapZoneKey()) : std::end(zones);
    return zone == std::end(zones) ? 0 : static_cast<int>(zone - zones) + 1;
}

} // namespace Vardello::UI::Shop::ShopOffers
