#pragma once

#include "engine/scene/Template.h"

namespace Content::Scripts::UI::New::Inventory {
class ItemInfoWindow;
class InventoryWindow;
} // namespace Content::Scripts::UI::New::Inventory

namespace Vardello::Content::Legacy {

/// The older item card on a screen canvas of its own under the parent: the item's tile in its rarity's colours, its
/// name, rarity, level and description, and the equip, unequip and upgrade buttons.
::Content::Scripts::UI::New::Inventory::ItemInfoWindow& AddLegacyItemInfoWindow(Engine::SceneObject& parent);
/// An item of the grid, and a filled and an empty equipment slot: square tiles in the item's rarity colours.
Engine::Template LegacyItemViewTemplate();
Engine::Template LegacyItemSlotViewTemplate();
Engine::Template LegacyEmptyItemSlotViewTemplate();
/// The older inventory on a screen canvas of its own under the parent: a sheet with the four slots and the health
/// above the grid of items not worn.
::Content::Scripts::UI::New::Inventory::InventoryWindow& AddLegacyInventoryWindow(Engine::SceneObject& parent);

} // namespace Vardello::Content::Legacy
