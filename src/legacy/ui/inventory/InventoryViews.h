#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/Styles.h"
#include "legacy/models/items/ItemsModel.h"
#include "legacy/ui/ModelBasedView.h"

namespace Content::Scripts::UI::New::Inventory {

/// The parts of an item's tile, alike in the grid and in a filled slot.
struct ItemTile {
    Engine::Ref<Engine::Image> icon;
    Engine::Ref<Tallomer::StyleComponents::ImageSpriteStyle> backgroundSpriteStyle;
    Engine::Ref<Engine::Text> level;
    Engine::Ref<Engine::Button> button;
};

/// An unequipped item in the inventory's grid, on its rarity's background; a tap shows its card.
class ItemView : public Helpers::ModelBasedView<std::shared_ptr<DataModels::ItemModel>>, public ItemTile {
protected:
    void OnUpdateData() override;
};

/// A slot with its item on, drawn like the item; a tap shows the item's card.
class InventoryItemSlotView : public Helpers::ModelBasedView<std::shared_ptr<DataModels::ItemSlotModel>>,
                              public ItemTile {
protected:
    void OnUpdateData() override;
};

/// An empty slot, showing the slot's own icon.
class InventoryItemEmptySlotView : public Helpers::ModelBasedView<std::shared_ptr<DataModels::ItemSlotModel>> {
public:
    Engine::Ref<Engine::Image> icon;

protected:
    void OnUpdateData() override;
};

} // namespace Content::Scripts::UI::New::Inventory
