#pragma once

#include "foundation/Prelude.h"
#include "foundation/services/Consts.h"

#include <memory>

// The records from which the shop window builds its sections.
namespace Vardello::Shop {

struct ShopItemDef {
    virtual ~ShopItemDef() = default;

    const std::string id;
    const std::string iconKey;

protected:
    ShopItemDef(std::string id, std::string iconKey) : id(std::move(id)), iconKey(std::move(iconKey)) {}
};

/// The daily free reward.
struct FreeItemDef final : ShopItemDef {
    FreeItemDef(std::string id, std::string iconKey) : ShopItemDef(std::move(id), std::move(iconKey)) {}
};

struct CurrencyShopItemDef final : ShopItemDef {
    CurrencyShopItemDef(std::string id, std::string iconKey, std::string rewardKey, double rewardAmount,
                        double gemsPrice);

    const std::string rewardKey;
    const double rewardAmount;
    const double gemsPrice;
};

struct StatShopItemDef final : ShopItemDef {
    /// A pack that is given away holds this many times less.
    static constexpr double FreeDivisor = 25;

    /// rpm is the stat's experience income a minute.
    StatShopItemDef(std::string id, std::string iconKey, std::string statKey, float value, double gemsPrice,
                    int requiredLocationNumber, bool isFree, double rpm);

    const std::string statKey;
    /// The pack's minutes of income.
    const float value;
    const double gemsPrice;
    const int requiredLocationNumber;
    const bool isFree;
    /// The experience that it pays.
    const double resolvedAmount;
};

using ShopItems = std::vector<std::shared_ptr<ShopItemDef>>;

struct ShopSectionData {
    std::string titleLocKey;
    ShopItems items;
    /// The views of ordinary entries, and of free ones.
    Template defaultItemPrefab;
    Template freeItemPrefab;
};

/// The text keys of the sections' titles.
struct ShopSectionNames : Consts<ShopSectionNames> {
    VARDELLO_KEY(CURRENCIES, "SHOP_SECTION_CURRENCIES");
    VARDELLO_KEY(STATS, "SHOP_SECTION_STATS");
    VARDELLO_KEY(STATS_HP, "SHOP_SECTION_STATS_HP");
};

/// The entries of the gold section for a player with this income: the free one, then the packs.
ShopItems MakeCurrencyItems(double goldPerMinute);

} // namespace Vardello::Shop
