#pragma once

#include "economy/loot/SimLootConfig.h"
#include "foundation/Prelude.h"

namespace Vardello::Training::GymSlots {
class SlotReelAnimation;
}

namespace Vardello::Content {

/// Each window's root carries its window component.
Template BedWindowTemplate();
Template VendingMachineWindowTemplate();
Template GoldMineWindowTemplate();
Template UpgradesWindowTemplate();
/// An UpgradeRow that fills the width of a list.
Template UpgradeRowTemplate();

/// A reel of symbols that stands in the world, 3 m high around the position.
Training::GymSlots::SlotReelAnimation& AddReelSign(SceneObject& parent, Vec3 position);

/// A reward card of 190 x 190 for each loot view key.
std::vector<Loot::LootViewRegistry> LootCards();

} // namespace Vardello::Content
