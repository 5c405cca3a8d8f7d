/*
 * Builds the combo window's nodes in code and wires them into its component. ComboWindowTemplate
 * creates the page and the ComboWindow first, then passes the component or its details, list and
 * slots members by reference to helpers that add nodes and store them there. Cards, sections,
 * moves and slot views are stored as templates, since their number depends on what the window has
 * to show. Later siblings lie on top of earlier ones, so the order of the Add calls decides what
 * covers what.
 */
#include "content/ui/ComboWindowLayout.h"

#include "content/ui/ComboButtons.h"
#include "content/ui/ComboParts.h"
#include "content/ui/kit/Kit.h"
#include "foundation/ui/Styles.h"
#include "ui/hud/combos/ComboWindow.h"

namespace Vardello::Content {

using namespace Kit;
using namespace UI::Combos;

namespace {

// A row of cards takes 4 * 234 = 936 units before the gaps, so a change to the column count or the
// card width changes how much of the page the grid needs.
constexpr int Columns = 4;
constexpr Vec2 CardSize{234, 262};
constexpr float ActionHeight = 136;
constexpr float TrayHeight = 216;
// Leaves 216 - 172 = 44 units of the tray's height for padding, so a larger slot needs a taller
// tray.
constexpr float SlotSize = 172;

/// The school's sign, on the card's upper left corner.
void AddSchoolSign(Node card, ComboItemView& view)
{
    Node sign = AddIcon(card, {}, 56).Named("School").CenterAt(Align::UpperLeft, 36, -36);
    // One style swaps the sprite and the other the tint, so school and selection can change
    // independently on the same image. "None" maps to an empty sprite, which gives a combo without
    // a school an entry of its own.
    view.schoolSpriteStyle = AddStyle<ImageSpriteStyle>(sign.Object(), {{"None", Sprite()},
                                                                        {"Tiger", Icons::Get("school_tiger")},
                                                                        {"Bear", Icons::Get("school_bear")},
                                                                        {"Snake", Icons::Get("school_snake")},
                                                                        {"Street", Icons::Get("school_street")}});
    view.schoolColorStyle =
        AddStyle<ImageColorStyle>(sign.Object(), {{"selected", Colors::White}, {"not_selected", Color::Hex(0xDDE4FF)}});
}

// Builds one card. The nodes start without content, and the view keeps handles to the parts that
// change with the combo.
Template ComboItemTemplate()
{
    return Template("ComboCard", [](SceneObject& root) {
        Node card = Node(root).Size(CardSize.x, CardSize.y).Look({}).AsButton();
        auto& view = root.Add<ComboItemView>();
        view.selectButton = card;
        // The card was given an empty look above, so its background comes from this style.
        view.backgroundSpriteStyle =
            AddStyle<ImageSpriteStyle>(root, {{"selected", Looks::Card(Tones::Gold)}, {"not_selected", Looks::Card()}});

        Node tile = MakeComboEmblem(AddNode(card, "Emblem"), view.emblem, 160).At(Align::UpperCenter, 0, -18);
        // The tag is centred 2 above the tile's lower edge. At a height of 44 it reaches 24 up
        // into the tile and hangs 20 below it.
        Node level = AddTag(tile, {}, Tones::Night).Height(44).CenterAt(Align::LowerCenter, 0, 2);
        level.Get<Text>().SetFontSize(26);
        view.levelText = level;
        view.title = AddLabel(card, {}, Type::Outlined(29)).Height(44).At(Align::LowerCenter, 0, 16).StretchX(12, 12);
        AddSchoolSign(card, view);

        // Added after the emblem, title and school sign so that it dims them, and before the
        // upgrade mark and the dot so that those two stay bright on a locked card.
        Node shade = AddImage(card, "Locked", Looks::Flat(Palette::Dim.WithAlpha(0.42f), 32)).Stretch();
        // The lock's centre is 184 from the card's left and 156 from its top, which puts it over
        // the lower right corner of the emblem tile at 197, 178.
        AddIcon(shade, "lock_icon", 76).CenterAt(Align::UpperRight, -50, -156);
        view.lockedOverlay = shade;

        Node upgrade = AddIcon(card, "Upgrade_notif", 62).Named("Upgradable").CenterAt(Align::UpperRight, -26, -26);
        upgrade.Add<Pulse>();
        view.upgradesAvailable = upgrade;
        // Sits almost exactly where the upgrade mark is. Being added later, the dot lies on top
        // when both are shown.
        view.notifyView = AddNotifyDot(card).CenterAt(Align::UpperRight, -24, -24);
    });
}

// Builds a titled grid of cards. The view gets the container and the card template, so the grid
// itself starts empty.
Template ComboSectionTemplate()
{
    return Template("ComboSection", [](SceneObject& root) {
        // The height of 1 is a starting value. The layout driver added below is pointed at this
        // same node, to size it from its column.
        Node section = Node(root).Height(1).FillWidth().AsColumn(Space::Tight);
        auto& view = root.Add<ComboSectionView>();
        view.titleText = AddSectionTitle(section, {}).Pad(Space::Wide, 0);
        view.itemsContainer = AddGrid(section, CardSize, Columns, 14);
        view.itemPrefab = ComboItemTemplate();
        view.layoutDriver = root.Add<LayoutGroupDrivenSize>();
        view.layoutDriver->layoutRoot = section;
    });
}

Template MoveTemplate()
{
    return Template("Move", [](SceneObject& root) {
        // The icon is 72 inside a root of 64, so it is drawn 8 larger than the room it takes up in
        // a row.
        root.Add<UI::Strikes::StrikeTechniqueView>().icon = AddIcon(Node(root).Size(64), {}, 72);
    });
}

// Gives the three action buttons the same height, padding and width limit. The caller may still
// change the width, as the equip button does.
Node AddAction(Node row, std::string name, const Caption& caption)
{
    return AddButton(row, std::move(name), caption).Height(ActionHeight).FillWidth().MaxWidth(620).Pad({26, 26, 6, 20});
}

// Turns pairs of state name and tone into a style that swaps the button's sprite. The names are
// the keys by which a variant is chosen, so renaming one here also affects the code that applies
// it.
Style& AddButtonTones(Node button, const std::vector<std::pair<std::string, Tone>>& tones)
{
    ImageSpriteStyle::Asset::Variants variants;
    for (const auto& [name, tone] : tones)
        variants.emplace_back(name, Looks::Raised(tone));
    return AddStyle<ImageSpriteStyle>(button.Object(), variants);
}

// Adds an emblem and an amount to a button. The holder is returned with them so that the price can
// be handled as a whole, apart from the button's caption.
ShardPrice AddShardPrice(Node button)
{
    ShardPrice price;
    Node holder = AddRow(button, 8).Named("Price");
    MakeComboEmblem(AddNode(holder, "Emblem"), price.emblem, 70);
    price.text = AddLabel(holder, {}, Type::Outlined(44));
    price.holder = holder;
    return price;
}

void AddActions(Node parent, ComboDetails& details)
{
    Node row = AddRow(parent).Named("Actions").FillWidth();

    // The caption is empty because the text depends on whether the combo is equipped;
    // equipButtonText is kept for that. The second FillWidth replaces the share of the row that
    // AddAction set.
    Node equip = AddAction(row, "Equip", {}).FillWidth(0.7f);
    details.equipButton = equip;
    details.equipButtonText = equip;
    details.equipButtonSpriteStyle = AddButtonTones(equip, {{"equip", Tones::Primary}, {"unequip", Tones::Secondary}});

    Node upgrade = AddAction(row, "Upgrade", Loc("COMBO_UPGRADE_BUTTON"));
    details.upgradeButton = upgrade;
    details.upgradeButtonSpriteStyle =
        AddButtonTones(upgrade, {{"available", Tones::Purchase}, {"unavailable", Tones::Disabled}});
    details.upgradePrice = AddShardPrice(upgrade);
    details.upgradesAvailable = AddNotifyDot(upgrade);

    Node unlock = AddAction(row, "Unlock", Loc("COMBO_UNLOCK_BUTTON"));
    // The "cant_unlock" variant already shows the disabled state, so the button's own greying is
    // turned off.
    unlock.Get<Button>().greyWhenDisabled = false;
    details.unlockButton = unlock;
    details.unlockButtonSpriteStyle =
        AddButtonTones(unlock, {{"can_unlock", Tones::Purchase}, {"cant_unlock", Tones::Disabled}});
    details.unlockPrice = AddShardPrice(unlock);
}

// The heading and the badges both fill details.summary, while the cooldown goes into the node that
// the heading returns. Panel and well are columns, so the calls run from top to bottom.
void AddDetails(Node parent, ComboDetails& details)
{
    Node panel = AddPanel(parent).Named("Details").FillWidth().AsColumn(18).Pad({34, 34, 30, 44});
    details.cooldownText = AddLabel(AddComboHeading(panel, details.summary)).Named("Cooldown");

    Node well = AddWell(panel).FillWidth().AsColumn(6).Pad({26, 20, 18, 12});
    details.strikeTechniqueViewContainer = AddCaptionedRow(well, "Moves", "COMBO_MOVES_LABEL");
    details.strikeTechniqueViewPrefab = MoveTemplate();
    AddTechniqueBadges(well, details.summary);
    AddActions(panel, details);
}

void AddCollection(Node parent, ComboList& list)
{
    Node well = AddWell(parent).Fill().Pad({0, 0, 8, 40});
    const Scroll scroll = AddScrollList(well, "Collection");
    list.scrollView = scroll.view;
    list.sectionsContainer = scroll.content;
    list.sectionPrefab = ComboSectionTemplate();
    // The tail is a bare object with an EmptyView, and the count below asks for one of them.
    list.emptyViewPrefab = Template("ComboListTail", [](SceneObject& root) { Node(root).Add<EmptyView>(); });
    list.emptyTailCount = 1;
}

/// Dims the whole screen but for the tray that is added after it, and asks for a slot.
void AddEquipOverlay(Node page, ComboWindow& window)
{
    // A negative inset pushes the edges outwards. The overlay is a child of the page's panel, so
    // stretching to the parent alone would dim no more than that panel.
    constexpr float BeyondAnyScreen = -4000;
    Node overlay = AddNode(page, "EquipSelection").Stretch().Hidden();
    AddImage(overlay, "Dim", Looks::Flat(Palette::Dim)).Stretch(BeyondAnyScreen).BlockTouches();
    // The tray ends at 20 + 216 = 236 above the panel's bottom, and the prompt starts at 216 + 60
    // = 276, which leaves 40 between them.
    Node prompt = AddPanel(overlay).Width(760).At(Align::LowerCenter, 0, TrayHeight + 60);
    prompt.Add<PopIn>();
    AddLabel(prompt, Loc("COMBO_CHOOSE_SLOT"), Type::Title);
    window.cancelEquipButton = AddButton(prompt, "CancelEquip", Loc("COMBO_CANCEL_BUTTON"), Tones::Danger).Width(380);
    window.equipSelectionOverlay = overlay;
}

void AddSlotTray(Node page, ComboSlotViews& slots)
{
    Node tray = AddPanel(page).Named("Slots").Height(TrayHeight).At(Align::LowerCenter, 0, 20).StretchX(20, 20);
    Node row = AddRow(tray.AsColumn(0, Align::MiddleCenter).Pad({0, 0, 0, 16}), Space::Gap);
    // The roots are empty holders of a fixed size, named EquipSlot0 and upwards. The two templates
    // below are what goes into them, for a filled and an empty slot.
    for (int slot = 0; slot < ComboSlotViews::Count; ++slot)
        slots.roots[slot] = AddNode(row, fmt::format("EquipSlot{}", slot)).Size(SlotSize);
    slots.slotViewPrefab = ComboSlotViewTemplate();
    slots.emptySlotViewPrefab = ComboEmptySlotViewTemplate();
}

} // namespace

Template ComboWindowTemplate()
{
    return Template("ComboWindow", [](SceneObject& root) {
        const Frame page = AddPage(MakeScreen(root, Order::Header + 50), Loc("COMBO_WINDOW_TITLE"));
        auto& window = root.Add<ComboWindow>();
        AddDetails(page.body, window.details);
        AddCollection(page.body, window.list);
        // Keep this before the tray. In the other order the dim image would cover the slots and
        // block the touches that are meant to choose one.
        AddEquipOverlay(page.panel, window);
        AddSlotTray(page.panel, window.slots);
        window.tutorial.handPointSprite = Icons::Get("ui_hand");
        window.tutorial.handPointOffset = {56, -62};
    });
}

} // namespace Vardello::Content
