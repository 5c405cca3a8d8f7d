#include "content/legacy/ui/LegacyInventoryLayout.h"

#include "content/ui/kit/Kit.h"
#include "legacy/ui/WindowCloseBtn.h"
#include "legacy/ui/inventory/ItemInfoWindow.h"

namespace Vardello::Content::Legacy {

using namespace Kit;
using ::Content::Scripts::UI::Helpers::New::WindowCloseBtn;
using ::Content::Scripts::UI::New::Inventory::ItemInfoWindow;

namespace {

constexpr std::array RarityNames{"Common", "Uncommon", "Rare", "Epic", "Legendary"};

/// One variant per rarity, made from its tone.
template <class Value, class Make>
std::vector<std::pair<std::string, Value>> ByRarity(Make make)
{
    std::vector<std::pair<std::string, Value>> variants;
    for (const char* name : RarityNames)
        variants.emplace_back(name, make(Tones::ForRarity(name)));
    return variants;
}

void AddHeading(Node body, ItemInfoWindow& window)
{
    Node heading = AddRow(body).FillWidth();
    Node tile = AddImage(heading, "Tile", Looks::Tile(Tones::Grey)).Size(220);
    window.rarityStyle = &AddStyle<ImageSpriteStyle>(
        tile.Object(), ByRarity<Sprite>([](const Tone& tone) { return Sprite(Looks::Tile(tone)); }));
    window.icon = AddIcon(tile, {}, 180).At(Align::MiddleCenter);
    Node facts = AddColumn(heading, Space::Tight, Align::MiddleLeft).FillWidth();
    window.itemName = AddLabel(facts, {}, Type::Heading).Named("Name").FillWidth().AlignText(Align::MiddleLeft);
    Node rarity = AddLabel(facts, {}, Type::Label).Named("Rarity").FillWidth().AlignText(Align::MiddleLeft);
    window.itemRarity = rarity;
    window.rarityTextColorStyle = &AddStyle<Tallomer::StyleComponents::ColorStyle>(
        rarity.Object(), ByRarity<Color>([](const Tone& tone) { return tone.light; }));
    window.level = AddLabel(facts, {}, Type::Small).Named("Level").FillWidth().AlignText(Align::MiddleLeft);
}

} // namespace

ItemInfoWindow& AddLegacyItemInfoWindow(SceneObject& parent)
{
    SceneObject& root = SceneObject::CreateInactive("LegacyItemInfoWindow", &parent);
    const Frame dialog = AddDialog(MakeScreen(root, Order::Popup), Loc("ITEM_INFO_TITLE"),
                                   {.closing = Closing::ByOwner, .tone = Tones::Purple});
    dialog.close.Add<WindowCloseBtn>();
    auto& window = root.Add<ItemInfoWindow>();
    AddHeading(dialog.body, window);
    Node well = AddWell(dialog.body).Named("DescriptionWell").FillWidth().Pad(Space::Wide, Space::Gap);
    window.itemDescription = AddParagraph(well).Named("Description").FillWidth();

    Node buttons = AddRow(dialog.body).Named("Buttons");
    Node equip = AddButton(buttons, "Equip", Loc("ITEM_EQUIP"), Tones::Primary, "ui_check").Width(400);
    Node unEquip = AddButton(buttons, "UnEquip", Loc("ITEM_UNEQUIP"), Tones::Secondary, "ui_close").Width(400);
    Node upgrade = AddButton(buttons, "Upgrade", Loc("ITEM_UPGRADE"), Tones::Purchase, "ui_up").Width(400);
    window.equipBtn = equip;
    window.unEquipBtn = unEquip;
    window.upgradeBtn = upgrade;
    window.equipBtnText = equip;
    window.unEquipBtnText = unEquip;
    window.upgradeBtnText = upgrade;
    root.SetActive(true);
    return window;
}

} // namespace Vardello::Content::Legacy
