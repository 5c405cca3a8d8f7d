#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/ui/Styles.h"
#include "legacy/models/items/ItemsModel.h"
#include "legacy/ui/ServiceWindow.h"

namespace Content::Scripts::UI::New::Inventory {

/// One item up close: its icon, name, description, rarity and level, with equip, unequip and upgrade.
class ItemInfoWindow : public Helpers::ServiceWindow<ItemInfoWindow> {
public:
    Engine::Ref<Engine::Image> icon;
    /// Both keyed by the rarity's name.
    Engine::Ref<Tallomer::StyleComponents::ImageSpriteStyle> rarityStyle;
    Engine::Ref<Tallomer::StyleComponents::ColorStyle> rarityTextColorStyle;
    Engine::Ref<Engine::Text> level;
    Engine::Ref<Engine::Text> itemName;
    Engine::Ref<Engine::Text> itemRarity;
    Engine::Ref<Engine::Text> itemDescription;
    Engine::Ref<Engine::Button> equipBtn;
    Engine::Ref<Engine::Button> unEquipBtn;
    Engine::Ref<Engine::Button> upgradeBtn;
    Engine::Ref<Engine::Text> equipBtnText;
    Engine::Ref<Engine::Text> unEquipBtnText;
    Engine::Ref<Engine::Text> upgradeBtnText;
    /// What the next level costs, on the upgrade button.
    Engine::Ref<Engine::Text> upgradePrice;
    /// Says, once the item has been raised past the level whose bonus it gives, from when the new level counts.
    Engine::Ref<Engine::Text> upgradeNote;
    /// The item shown; kept until the next SetData.
    std::shared_ptr<DataModels::ItemModel> Item;

    /// The item to show; the caller opens the window.
    void SetData(std::shared_ptr<DataModels::ItemModel> item) { Item = std::move(item); }
    void UpdateContent() override;

private:
    void BindButtons();
    /// Equips the item on the player; closes on success.
    void Equip();
    void UnEquip();
    void Upgrade();
};

} // namespace Content::Scripts::UI::New::Inventory
