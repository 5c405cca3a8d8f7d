/*
 * Fills the card of one item and passes the player's choice on to the item's model. The icon, name
 * and description are set once per fill, while whatever can change is bound by reactions that live
 * as long as the window. The button handlers therefore write nothing to the screen: a change comes
 * back through the model. SetData must come before the fill, since every part reads Item.
 */
#include "legacy/ui/inventory/ItemInfoWindow.h"

#include "engine/reactive/Reaction.h"
#include "foundation/text/IconUtils.h"
#include "legacy/core/LocalizationUtils.h"
#include "legacy/core/SerializableCollections.h"
#include "legacy/models/units/UnitsModel.h"
#include "legacy/ui/RefusedTapNote.h"

namespace Content::Scripts::UI::New::Inventory {

using Utils::LocalizationUtils::Localize;

namespace {

// The name serves twice, as the key into both style components and as the end of the localization
// key, so a renamed rarity needs those entries renamed too.
std::string RarityName(const DataModels::ItemModel& item)
{
    return Utils::EnumNames<Data::Scripts::Rarity>::GetName(item.Rarity());
}

} // namespace

void ItemInfoWindow::UpdateContent()
{
    const std::string& key = Item->ItemKey();
    Vardello::Utils::RawImageExtensions::ApplyIconByKey(*icon, key);
    itemName->SetText(Localize("ITEM_NAME_" + key));
    itemDescription->SetText(Localize("ITEM_DESCRIPTION_" + key));
    BindButtons();

    const Engine::Lifetime lifetime = WindowLifetime();
    Engine::React(lifetime, [this] {
        const std::string rarity = RarityName(*Item);
        rarityStyle->Apply(rarity);
        rarityTextColorStyle->Apply(rarity);
        itemRarity->SetText(Localize("ITEM_RARITY_" + rarity));
    });
    Engine::React(lifetime, [this] { level->SetText(fmt::format("{0} {1}", Localize("ITEM_LEVEL"), Item->Level())); });
    // One test drives both buttons, so exactly one of them shows at a time.
    Engine::React(lifetime, [this] {
        equipBtn->Object().SetActive(!Item->IsEquipped());
        unEquipBtn->Object().SetActive(Item->IsEquipped());
    });
    // Below the top level the button stays, with its price, and refuses what the wallet cannot pay, as every price
    // button does.
    Engine::React(lifetime, [this] { upgradeBtn->Object().SetActive(Item->Level() < Item->MaxLevel()); });
    Engine::React(lifetime, [this] { upgradeBtn->SetInteractable(Item->CanBeUpgraded()); });
    Helpers::Refusals::Tell(*upgradeBtn, [] { return Helpers::Refusals::NotEnoughCoins; });
    Engine::React(lifetime, [this] { upgradePrice->SetText(Item->UpgradePrice().ToFormattedString()); });
    // An item's bonus keeps the level of the start, so an upgrade raises no stat at once: the player is told so,
    // rather than left to wonder why his health stands still.
    Engine::React(lifetime, [this] {
        // An item that started at level 3 and was raised to 4 shows the note with level 4 and now
        // 3; when the two agree, the note is hidden and keeps its old text.
        const bool pending = Item->Level() != Item->LevelInEffect();
        upgradeNote->Object().SetActive(pending);
        if (pending)
            upgradeNote->SetText(Localize("ITEM_UPGRADE_FROM_NEXT_START",
                                          std::vector{Utils::LocalizationUtils::Named("level", Item->Level()),
                                                      Utils::LocalizationUtils::Named("now", Item->LevelInEffect())}));
    });
}

// Clearing first keeps one handler per button when the window is filled again. Otherwise a tap
// would run its action twice, and Upgrade would be tried twice.
void ItemInfoWindow::BindButtons()
{
    for (Engine::Button* button : {equipBtn.Get(), unEquipBtn.Get(), upgradeBtn.Get()})
        button->OnClick.Clear();
    equipBtn->OnClick.Subscribe(*this, &ItemInfoWindow::Equip);
    unEquipBtn->OnClick.Subscribe(*this, &ItemInfoWindow::UnEquip);
    upgradeBtn->OnClick.Subscribe(*this, &ItemInfoWindow::Upgrade);
    equipBtnText->SetText(Localize("ITEM_EQUIP"));
    unEquipBtnText->SetText(Localize("ITEM_UNEQUIP"));
    upgradeBtnText->SetText(Localize("ITEM_UPGRADE"));
}

// A refusal leaves the card open, with the equip button still in place.
void ItemInfoWindow::Equip()
{
    if (Item->TryEquip(Utils::Service<DataModels::UnitsModel>::Require().Player().Key()))
        Close();
}

void ItemInfoWindow::UnEquip()
{
    if (Item->TryUnEquip())
        Close();
}

// The card stays open whatever the outcome, so several levels can be bought in a row; level, price
// and note follow through their reactions.
void ItemInfoWindow::Upgrade()
{
    Item->TryUpgrade();
}

} // namespace Content::Scripts::UI::New::Inventory
