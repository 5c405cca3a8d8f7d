/*
 * Draws items in three forms: a plain item, a filled slot and an empty slot. Rarity and level
 * follow the model through reactions, and a tap on either item form goes through OpenInfo to the
 * shared info window. The slot view reads its item afresh each time, because the slot may empty
 * while the view is still bound.
 */
#include "legacy/ui/inventory/InventoryViews.h"

#include "engine/reactive/Reaction.h"
#include "foundation/text/IconUtils.h"
#include "legacy/core/LocalizationUtils.h"
#include "legacy/core/SerializableCollections.h"
#include "legacy/ui/inventory/ItemInfoWindow.h"

namespace Content::Scripts::UI::New::Inventory {

using DataModels::ItemModel;
using Vardello::Utils::RawImageExtensions::ApplyIconByKey;

namespace {

std::string LevelText(const ItemModel& item)
{
    return fmt::format("{0} {1}", Utils::LocalizationUtils::Localize("ITEM_LEVEL"), item.Level());
}

void ShowRarity(Tallomer::StyleComponents::ImageSpriteStyle& style, const ItemModel& item)
{
    // The rarity's name doubles as the key of the style to apply.
    style.Apply(Utils::EnumNames<Data::Scripts::Rarity>::GetName(item.Rarity()));
}

void OpenInfo(std::shared_ptr<ItemModel> item)
{
    auto* info = Utils::Service<ItemInfoWindow>::Get();
    // A tap does nothing when no info window is registered or the slot has just emptied.
    if (!info || !item)
        return;
    // Handed over before Open, so that the window has its item by the time it opens.
    info->SetData(std::move(item));
    info->Open();
}

} // namespace

void ItemView::OnUpdateData()
{
    // Set once per binding, unlike the rarity and level below, which are followed.
    ApplyIconByKey(*icon, Data()->ItemKey());
    Engine::React(ViewLifetime(), [this] { ShowRarity(*backgroundSpriteStyle, *Data()); });
    Engine::React(ViewLifetime(), [this] { level->SetText(LevelText(*Data())); });
    // The tap reads the item when it comes, so the subscription follows nothing and needs no reaction.
    button->OnClick.Clear();
    button->OnClick.Subscribe(*this, [this] { OpenInfo(Data()); });
}

void InventoryItemSlotView::OnUpdateData()
{
    // Captures the button itself and not the view, and checks that it still exists when the
    // binding ends.
    ViewLifetime().Register([button = button] {
        if (button)
            button->OnClick.Clear();
    });
    // While the slot empties, its view is still bound for a moment: its reactions wait for the swap.
    Engine::React(ViewLifetime(), [this] {
        if (const auto item = Data()->Item())
            ApplyIconByKey(*icon, item->ItemKey());
    });
    Engine::React(ViewLifetime(), [this] {
        if (const auto item = Data()->Item())
            ShowRarity(*backgroundSpriteStyle, *item);
    });
    Engine::React(ViewLifetime(), [this] {
        if (const auto item = Data()->Item())
            level->SetText(LevelText(*item));
    });
    button->OnClick.Clear();
    button->OnClick.Subscribe(*this, [this] { OpenInfo(Data()->Item()); });
}

void InventoryItemEmptySlotView::OnUpdateData()
{
    ApplyIconByKey(*icon, Data()->Key());
}

} // namespace Content::Scripts::UI::New::Inventory
