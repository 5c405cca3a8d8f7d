#pragma once

#include "engine/scene/SceneObject.h"

namespace Content::Scripts::UI::New::Inventory {
class ItemInfoWindow;
}

namespace Vardello::Content::Legacy {

/// The older item card on a screen canvas of its own under the parent: the item's tile in its rarity's colours, its
/// name, rarity, level and description, and the equip, unequip and upgrade buttons.
::Content::Scripts::UI::New::Inventory::ItemInfoWindow& AddLegacyItemInfoWindow(Engine::SceneObject& parent);

} // namespace Vardello::Content::Legacy
