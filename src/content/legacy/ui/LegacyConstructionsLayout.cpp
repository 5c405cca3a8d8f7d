#include "content/legacy/ui/LegacyConstructionsLayout.h"

#include "content/legacy/ui/LegacyRefusals.h"
#include "content/legacy/ui/LegacyWorldLabels.h"
#include "content/ui/kit/Kit.h"
#include "legacy/ui/WindowCloseBtn.h"
#include "legacy/ui/constructions/ConstructionWindow.h"
#include "legacy/ui/world/WorldConstructionPopupWindow.h"

namespace Vardello::Content::Legacy {

using namespace Kit;
using ::Content::Scripts::UI::Helpers::New::WindowCloseBtn;
using ::Content::Scripts::UI::New::Constructions::ConstructionWindow;
using ::Content::Scripts::UI::New::Constructions::WorldConstructionPopupWindow;
using ::Content::Scripts::UI::New::Upgrades::ConstructionUpgradesItemView;
using ::Content::Scripts::UI::New::World::Constructions::WorldUIConstructionBaseView;
using ::Content::Scripts::UI::New::World::Constructions::WorldUIConstructionBedView;
using ::Content::Scripts::UI::New::World::Constructions::WorldUIConstructionDoctorView;
using ::Content::Scripts::UI::New::World::Constructions::WorldUIConstructionHomeView;

namespace {

constexpr Vec2 UpgradeRowSize{856, 170};
/// A line that says what a building or an upgrade does, small enough to keep to one line in its row.
constexpr TextFormat DescriptionType{.size = 27, .shadow = 0.07f, .outlineColor = Palette::Ink.WithAlpha(0.7f)};
/// Over the middle of a building's front, a little above the player's head.
constexpr Vec3 PopupOffset{0, 2.1f, -3.2f};

/// The building's icon on a tile, its level, and the button that buys the next level.
void AddBuildingCard(Node body, ConstructionWindow& window)
{
    Node card = AddRowCard(body).Named("Building").FillWidth();
    Node tile = AddImage(card, "Tile", Looks::Tile(Tones::Orange)).Size(200);
    window.icon = AddIcon(tile, {}, 160).At(Align::MiddleCenter);
    Node facts = AddColumn(card, Space::Tight, Align::MiddleLeft).FillWidth();
    AddLabel(facts, Loc("CONSTRUCTION_WINDOW_LEVEL_TITLE"), Type::Small).Tint(Palette::Muted);
    window.levelText = AddLabel(facts, {}, Type::Heading).Named("Level").Tint(Palette::Gold);
    Node upgrade = AddPriceButton(card, "Upgrade", Loc("CONSTRUCTION_WINDOW_UPGRADE")).Width(300);
    AddRefusedTapNote(upgrade);
    window.upgradeBtn = upgrade;
    window.upgradePrice = upgrade["Price"];
    // Under the card, across the whole dialog, where it fits on one line.
    window.description = AddLabel(body, {}, DescriptionType).Named("Description").FillWidth().Tint(Palette::Muted);
}

/// What a locked upgrade shows instead of its level and button: the note of the building level that it waits for,
/// and a dark lid with a lock over the button.
Node AddLock(Node card, ConstructionUpgradesItemView& view)
{
    Node lock = AddNode(card, "Lock").Stretch();
    Node lid = AddImage(lock, "Lid", Looks::Flat(Tones::Night.dark, 34)).Size(292, 140);
    lid.At(Align::MiddleRight, -Space::Wide + 6, 0).BlockTouches();
    AddIcon(lid, "lock_icon", 84).At(Align::MiddleCenter);
    view.lockText = AddLabel(lock, {}, Type::Small)
                        .Named("LockText")
                        .Tint(Palette::Muted)
                        .StretchX(158, 340)
                        .StretchY(116, 14)
                        .AlignText(Align::MiddleLeft);
    return lock;
}

/// A dark card that stands on the popup's point, shown and hidden as the popup's content.
Node AddPopupCard(SceneObject& root, WorldUIConstructionBaseView& view, float width)
{
    view.offset = PopupOffset;
    Box look = Looks::Glass(40);
    // Solid, so that the health bars and names behind it do not show through its texts.
    look.top = look.bottom = Palette::Ink;
    Node card = AddImage(Node(root), "Content", look).Width(width).AsColumn(Space::Tight).Pad(28);
    card.Rt().SetPivot({0.5f, 0});
    card.At(Align::LowerCenter).Add<PopIn>();
    view.content = card;
    return card;
}

Node AddPopupHeader(Node card, std::string_view icon)
{
    Node row = AddRow(card, Space::Tight);
    AddIcon(row, icon, 76);
    return AddLabel(row, {}, Type::Heading).Named("Header");
}

} // namespace

Template LegacyConstructionUpgradeViewTemplate()
{
    return Template("LegacyConstructionUpgradeView", [](SceneObject& root) {
        Node card = MakeRowCard(Node(root).Size(UpgradeRowSize.x, UpgradeRowSize.y)).Pad(Space::Wide, Space::Gap);
        auto& view = root.Add<ConstructionUpgradesItemView>();
        AddIcon(card, "ui_up", 96);
        Node texts = AddColumn(card, Space::Tight, Align::MiddleLeft).FillWidth();
        view.upgradeName = AddLabel(texts, {}, Type::Label).Named("Name").FillWidth().AlignText(Align::MiddleLeft);
        view.upgradeDescription = AddLabel(texts, {}, DescriptionType)
                                      .Named("Description")
                                      .FillWidth()
                                      .AlignText(Align::MiddleLeft)
                                      .Tint(Palette::Muted);
        view.levelText = AddLabel(texts, {}, Type::Small).Named("Level").Tint(Palette::Gold);
        Node upgrade = AddPriceButton(card, "Upgrade", Loc("UPGRADE_BUY")).Width(280);
        AddRefusedTapNote(upgrade);
        view.upgradeBtn = upgrade;
        view.upgradePrice = upgrade["Price"];
        view.lockRoot = AddLock(Node(root), view);
    });
}

ConstructionWindow& AddLegacyConstructionWindow(SceneObject& parent)
{
    SceneObject& root = SceneObject::CreateInactive("LegacyConstructionWindow", &parent);
    const Frame dialog = AddDialog(MakeScreen(root, Order::Window), {}, {.closing = Closing::ByOwner});
    dialog.close.Add<WindowCloseBtn>();
    auto& window = root.Add<ConstructionWindow>();
    window.header = dialog.title;
    AddBuildingCard(dialog.body, window);
    AddSectionTitle(dialog.body, Loc("CONSTRUCTION_WINDOW_UPGRADES"));
    // A building has a few upgrades, so the dialog grows with them rather than scrolling.
    Node well = AddWell(dialog.body).Named("UpgradesWell").FillWidth().MinSize(0, 200);
    window.root = AddColumn(well, Space::Tight).Named("Upgrades");
    window.upgradeViewTemplate = LegacyConstructionUpgradeViewTemplate();
    root.SetActive(true);
    return window;
}

Template LegacyBedPopupTemplate()
{
    return Template("LegacyBedPopup", [](SceneObject& root) {
        auto& view = root.Add<WorldUIConstructionBedView>();
        Node card = AddPopupCard(root, view, 560);
        view.header = AddPopupHeader(card, "bed");
        view.desc = AddParagraph(card, {}, Type::Note).Named("Desc").FillWidth();
        Node sleep = AddButton(card, "Sleep", {}, Tones::Primary, "energy").FillWidth();
        AddRefusedTapNote(sleep);
        view.sleepBtn = sleep;
        view.sleepPrice = sleep["Label"];
    });
}

Template LegacyDoctorPopupTemplate()
{
    return Template("LegacyDoctorPopup", [](SceneObject& root) {
        auto& view = root.Add<WorldUIConstructionDoctorView>();
        // Narrow enough to sit below the player at the door on a 9:16 phone, between the screen's edge and the
        // shield's charges.
        Node card = AddPopupCard(root, view, 640);
        Node heading = AddRow(card, Space::Gap).FillWidth();
        view.header = AddPopupHeader(heading, "doctor");
        AddSpacer(heading);
        view.levelText = AddLabel(heading, {}, Type::Small).Named("Level").Tint(Palette::Gold);

        Node upgradeRow = AddRow(card, Space::Gap).FillWidth();
        view.upgradeDesc = AddParagraph(upgradeRow, {}, Type::Note).Named("UpgradeDesc").FillWidth();
        Node upgrade = AddPriceButton(upgradeRow, "Upgrade", Loc("CONSTRUCTION_POPUP_UPGRADE")).Width(260);
        AddRefusedTapNote(upgrade);
        view.upgradeBtn = upgrade;
        view.upgradePrice = upgrade["Price"];

        view.exchangeDesc = AddParagraph(card, {}, Type::Note).Named("ExchangeDesc").FillWidth();
        Node exchangeRow = AddRow(card, Space::Gap).FillWidth();
        view.exchangeInfo = AddLabel(AddWell(exchangeRow).FillWidth().Pad(Space::Gap, Space::Tight), {}, Type::Label)
                                .Named("ExchangeInfo");
        Node exchange = AddPriceButton(exchangeRow, "Exchange", Loc("CONSTRUCTION_POPUP_EXCHANGE")).Width(260);
        AddRefusedTapNote(exchange);
        view.exchangeBtn = exchange;
        view.exchangePrice = exchange["Price"];
    });
}

Template LegacyHomePopupTemplate()
{
    return Template("LegacyHomePopup", [](SceneObject& root) {
        auto& view = root.Add<WorldUIConstructionHomeView>();
        Node card = AddPopupCard(root, view, 480);
        // The same popup opens the home and the gym: its icon speaks of their upgrades, not of a house.
        Node open = AddButton(card, "Open", {}, Tones::Secondary, "ui_up").FillWidth();
        view.button = open;
        view.buttonText = open["Label"];
    });
}

WorldConstructionPopupWindow& AddLegacyConstructionPopupWindow(SceneObject& parent)
{
    auto& window = AddLegacyWorldLabels<WorldConstructionPopupWindow>(parent, "LegacyConstructionPopupWindow",
                                                                      Order::WorldOverlay + 60, {}, true);
    window.worldUIConstructionBedViewTemplate = LegacyBedPopupTemplate();
    window.worldUIConstructionDoctorViewTemplate = LegacyDoctorPopupTemplate();
    window.worldUIConstructionHomeViewTemplate = LegacyHomePopupTemplate();
    return window;
}

} // namespace Vardello::Content::Legacy
