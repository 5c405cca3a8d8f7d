/*
 * Builds the item details dialog, the inventory sheet and the tiles that fill it. Rarity colours
 * come from one path: ByRarity makes a variant for each name in RarityNames, and a style component
 * on the tile or text holds them for the view to choose from. The inventory window gets three
 * templates, for a bag item, a filled slot and an empty slot, along with the nodes for them to go
 * in. Both windows are assembled on an inactive root, and activating it is the last step, so their
 * components wake with the references in place.
 */
#include "content/legacy/ui/LegacyInventoryLayout.h"

#include "content/legacy/ui/LegacyRefusals.h"
#include "content/ui/kit/Kit.h"
#include "legacy/ui/WindowCloseBtn.h"
#include "legacy/ui/inventory/InventoryWindow.h"
#include "legacy/ui/inventory/ItemInfoWindow.h"

namespace Vardello::Content::Legacy {

using namespace Kit;
using ::Content::Scripts::UI::Helpers::New::WindowCloseBtn;
using ::Content::Scripts::UI::New::Inventory::InventoryItemEmptySlotView;
using ::Content::Scripts::UI::New::Inventory::InventoryItemSlotView;
using ::Content::Scripts::UI::New::Inventory::InventoryWindow;
using ::Content::Scripts::UI::New::Inventory::ItemInfoWindow;
using ::Content::Scripts::UI::New::Inventory::ItemView;

namespace {

// Each name is used twice, to look up the tone and as the key of the variant, so a rarity spelt
// differently elsewhere finds no variant here. A new rarity needs a name in this list and a tone
// in the kit.
constexpr std::array RarityNames{"Common", "Uncommon", "Rare", "Epic", "Legendary"};

/// One variant per rarity, made from its tone.
template <class Value, class Make>
std::vector<std::pair<std::string, Value>> ByRarity(Make make)
{
    // Value decides what a variant stores and make how it comes from the tone: a Sprite for a
    // tile's background, a Color for the rarity's text. The variants keep the order of the names.
    std::vector<std::pair<std::string, Value>> variants;
    for (const char* name : RarityNames)
        variants.emplace_back(name, make(Tones::ForRarity(name)));
    return variants;
}

// Shared by the item tiles, the filled and empty slots, the slot nodes and the grid's cells.
// Changing it resizes them together, but the icon sizes and offsets below are plain numbers and
// have to be adjusted by hand.
constexpr float TileSize = 200;

/// A square tile whose look follows the rarity, through the style that it puts in `style`.
Node AddRarityTile(Node parent, float size, Ref<ImageSpriteStyle>& style)
{
    // The tile is grey until a variant is applied, so an item whose rarity has not been set yet
    // still shows a tile.
    Node tile = AddImage(parent, "Tile", Looks::Tile(Tones::Grey)).Size(size);
    // The style component lives on the tile itself; the caller's reference just points at it and
    // is valid as long as the tile is.
    style = &AddStyle<ImageSpriteStyle>(tile.Object(),
                                        ByRarity<Sprite>([](const Tone& tone) { return Sprite(Looks::Tile(tone)); }));
    return tile;
}

/// What an item and a filled slot show alike: the tile, the icon and the level across the tile's foot.
template <class View>
void BuildItemTile(SceneObject& root)
{
    // View can be any component with backgroundSpriteStyle, button, icon and level; a type that
    // lacks one of them fails to compile. The view sits on the root, while the button is on the
    // tile inside it.
    auto& view = root.Add<View>();
    Node tile = AddRarityTile(Node(root).Size(TileSize), TileSize, view.backgroundSpriteStyle).AsButton();
    view.button = tile.Get<Button>();
    // Raised by 12, the 150 icon spans 37 to 187 of the tile's 200, which leaves the foot for the
    // level text.
    view.icon = AddIcon(tile, {}, 150).At(Align::MiddleCenter, 0, 12);
    view.level = AddLabel(tile, {}, Type::Outlined(30)).Named("Level").At(Align::LowerCenter, 0, 8).StretchX(6, 6);
}

void AddHeading(Node body, ItemInfoWindow& window)
{
    Node heading = AddRow(body).FillWidth();
    // The dialog's tile is larger than TileSize and is not made a button, as it is there just to
    // be looked at.
    Node tile = AddRarityTile(heading, 220, window.rarityStyle);
    window.icon = AddIcon(tile, {}, 180).At(Align::MiddleCenter);
    Node facts = AddColumn(heading, Space::Tight, Align::MiddleLeft).FillWidth();
    window.itemName = AddLabel(facts, {}, Type::Heading).Named("Name").FillWidth().AlignText(Align::MiddleLeft);
    Node rarity = AddLabel(facts, {}, Type::Label).Named("Rarity").FillWidth().AlignText(Align::MiddleLeft);
    window.itemRarity = rarity;
    // The rarity's name takes the light shade of the same tone that colours the tile, through a
    // second style, so the window has two styles to switch when the item changes.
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
    // The dialog leaves closing to its owner, so its close button needs this component to act.
    dialog.close.Add<WindowCloseBtn>();
    auto& window = root.Add<ItemInfoWindow>();
    AddHeading(dialog.body, window);
    Node well = AddWell(dialog.body).Named("DescriptionWell").FillWidth().Pad(Space::Wide, Space::Gap);
    window.itemDescription = AddParagraph(well).Named("Description").FillWidth();
    window.upgradeNote =
        AddParagraph(dialog.body, {}, Type::Small).Named("UpgradeNote").FillWidth().Tint(Palette::Gold).Get<Text>();

    Node buttons = AddRow(dialog.body).Named("Buttons");
    // Equip and UnEquip are separate buttons with their own fields rather than one button with a
    // changing label, so the window can treat them independently.
    Node equip = AddButton(buttons, "Equip", Loc("ITEM_EQUIP"), Tones::Primary, "ui_check").Width(400);
    Node unEquip = AddButton(buttons, "UnEquip", Loc("ITEM_UNEQUIP"), Tones::Secondary, "ui_close").Width(400);
    Node upgrade = AddPriceButton(buttons, "Upgrade", Loc("ITEM_UPGRADE")).Width(400);
    AddRefusedTapNote(upgrade);
    window.equipBtn = equip;
    window.unEquipBtn = unEquip;
    window.upgradeBtn = upgrade;
    // The same nodes fill the button fields and the text fields; the type of the field decides
    // what the reference takes. The price is a named child of the price button, so it is fetched
    // by that name.
    window.equipBtnText = equip;
    window.unEquipBtnText = unEquip;
    window.upgradeBtnText = upgrade;
    window.upgradePrice = upgrade["Price"];
    root.SetActive(true);
    return window;
}

Template LegacyItemViewTemplate()
{
    return Template("LegacyItemView", BuildItemTile<ItemView>);
}

Template LegacyItemSlotViewTemplate()
{
    return Template("LegacyItemSlotView", BuildItemTile<InventoryItemSlotView>);
}

Template LegacyEmptyItemSlotViewTemplate()
{
    return Template("LegacyEmptyItemSlotView", [](SceneObject& root) {
        Node socket = AddImage(Node(root).Size(TileSize), "Socket", Looks::Well(30)).Stretch();
        // An empty slot has no button, level or rarity style, just a socket with an icon that is
        // left blank here for the view to fill.
        root.Add<InventoryItemEmptySlotView>().icon = AddIcon(socket, {}, 140).At(Align::MiddleCenter);
    });
}

InventoryWindow& AddLegacyInventoryWindow(SceneObject& parent)
{
    SceneObject& root = SceneObject::CreateInactive("LegacyInventoryWindow", &parent);
    const Frame sheet =
        AddSheet(MakeScreen(root, Order::Window), Loc("INVENTORY_LABEL_MAIN_WINDOW"), {.closing = Closing::ByOwner});
    sheet.close.Add<WindowCloseBtn>();
    auto& window = root.Add<InventoryWindow>();

    Node kit = AddCard(sheet.body).Named("Kit").FillWidth().AsColumn(Space::Gap);
    Node slots = AddRow(kit, Space::Gap).Named("Slots");
    // The four slot nodes are bare places of a tile's size. They keep the row's layout steady
    // whichever of the two slot templates stands in them.
    window.headSlot = AddNode(slots, "Head").Size(TileSize);
    window.bodySlot = AddNode(slots, "Body").Size(TileSize);
    window.handsSlot = AddNode(slots, "Hands").Size(TileSize);
    window.legsSlot = AddNode(slots, "Legs").Size(TileSize);
    window.health = AddChip(kit, "HP").Named("Health");

    Node well = AddImage(sheet.body, "ItemsWell", Looks::Well()).Fill();
    // A bag holds more than a wide window's short sheet shows: the grid scrolls within the well.
    Node list = AddScrollList(well, "ItemsList").content;
    // The grid uses the same tile size, count of four and gap as the row of slots above.
    window.itemsContent = AddGrid(list, Vec2(TileSize), 4, Space::Gap).Named("Items");
    // The bag and the filled slots look alike but use different view types, so these two templates
    // are not interchangeable.
    window.itemViewTemplate = LegacyItemViewTemplate();
    window.notEmptySlotTemplate = LegacyItemSlotViewTemplate();
    window.emptySlotTemplate = LegacyEmptyItemSlotViewTemplate();
    root.SetActive(true);
    return window;
}

} // namespace Vardello::Content::Legacy
