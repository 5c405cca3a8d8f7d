#pragma once

#include "economy/shop/ShopItemDef.h"

#include <optional>

/// What the shop offers the player as things stand: packs are sized from the income at the player's power.
namespace Vardello::UI::Shop::ShopOffers {

/// Nothing for a key that names no section.
std::optional<Vardello::Shop::ShopItems> BuildItemsForSection(std::string_view sectionKey);
/// The packs of one stat, as its section would list them.
Vardello::Shop::ShopItems BuildPostRewardedStatItems(std::string_view statKey);
/// What the player earns a minute of "GOLD", or of a stat's experience.
double SampleRatePerMin(std::string_view key);
/// 1 to 4 in the four zones; 0 anywhere else, and without a player.
int GetPlayerLocationNumber();

} // namespace Vardello::UI::Shop::ShopOffers
