#pragma once

#include "economy/loot/SimLootConfig.h"
#include "foundation/Prelude.h"

namespace Vardello::Content {

/// Each window's root carries its window component.
Template BedWindowTemplate();
Template VendingMachineWindowTemplate();
Template GoldMineWindowTemplate();
Template UpgradesWindowTemplate();
/// An UpgradeRow that fills the width of a list.
Template UpgradeRowTemplate();

/// A reward card of 190 x 190 for each loot view key.
std::vector<Loot::LootViewRegistry> LootCards();

} // namespace Vardello::Content
