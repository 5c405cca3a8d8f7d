/*
 * Builds the slot training screen and two templates that it uses, a flying amount and a reward
 * row. SlotTrainerWindowTemplate lays out one column from top to bottom: wallet, preview, station
 * panel, slot machine and hint. The helpers write the nodes they make into the fields of the
 * window, its counters and its panel, so these components must exist before the helper that fills
 * them. The machine comes from AddSlotMachine, which gives back the row that holds the info
 * button. The flights, the exit button and the odds popup lie outside the column.
 */
#include "content/ui/TrainingLayout.h"

#include "content/ui/HeaderViews.h"
#include "content/ui/SlotMachineLayout.h"
#include "content/ui/kit/Kit.h"
#include "content/ui/kit/ScrollGrids.h"
#include "engine/tween/SequencePlayer.h"
#include "foundation/ui/Styles.h"
#include "foundation/ui/WindowCloseBtn.h"
#include "ui/screens/slot_trainer/FlyingView.h"
#include "ui/screens/slot_trainer/SlotCounters.h"
#include "ui/screens/slot_trainer/SlotStationPanel.h"
#include "ui/screens/slot_trainer/SlotTrainerWindow.h"
#include "ui/screens/slot_trainer/StationPreview.h"
#include "ui/screens/slot_trainer/TrainingStatView.h"

namespace Vardello::Content {

using namespace Kit;
using namespace UI::SlotTrainer;
using namespace UI::Trainings;

namespace {

// Two rows and the gap of 6 need 54 + 6 + 54 = 114, which fits the 118 that the panel's well
// leaves them.
constexpr Vec2 RewardRowSize{560, 54};

/// Swings the content out to the side on its way to the target, shrinking it.
SequenceStep FlightStep(const FlyingView& view)
{
    // The content and target are copied here, so the view must have both before this call. The
    // target's place is read on each update, so it may still move.
    return SequenceStep::Drive(0.55f, Ease::InQuad, [content = view.content, target = view.target](float t) {
        const Vec2 end = target->AnchoredPosition();
        // The path is a quadratic curve from zero to the end, pulled towards this point. With the
        // end at (0, 400) the bend is (120, 240), and at t = 0.5 the content is at (60, 220). The
        // absolute value keeps the swing to the right for a target below as well.
        const Vec2 bend(std::abs(end.y) * 0.3f, end.y * 0.6f);
        content->SetAnchoredPosition(Lerp(bend * t, Lerp(bend, end, t), t));
        content->Object().SetLocalScale(Lerp(1.f, 0.5f, t));
    });
}

Template FlyingViewTemplate()
{
    return Template("FlyingView", [](SceneObject& root) {
        auto& view = Node(root).Add<FlyingView>();
        view.target = AddNode(root, "Target");
        Node amount = AddLabel(root, {}, Type::Outlined(96)).Named("Amount");
        view.content = amount;
        view.valueText = amount;
        view.textColorStyle = AddStyle<TmpTextColorStyle>(amount.Object(), {{"Hands", Tones::Orange.light},
                                                                            {"Legs", Tones::Blue.light},
                                                                            {"Spin", Tones::Purple.light},
                                                                            {"Jump", Tones::Green.light},
                                                                            {"HP", Tones::Red.light},
                                                                            {"energy", Palette::Gold}});
        view.sequencer = root.Add<SequencePlayer>();
        // The pop ends at full scale, where the flight starts to shrink it, so the two take 0.3 +
        // 0.55 = 0.85 seconds together.
        view.sequencer->steps = {SequenceStep::Wait(0),
                                 SequenceStep::Scale(amount, Vec3(0), Vec3(1), 0.3f, Ease::OutBack), FlightStep(view)};
    });
}

Template RewardRowTemplate()
{
    return Template("TrainingStatView", [](SceneObject& root) {
        Node row = Node(root).Size(RewardRowSize.x, RewardRowSize.y).AsRow(14, Align::MiddleLeft);
        auto& view = root.Add<UI::Stats::TrainingStatView>();
        view.icon = AddIcon(row, {}, 50);
        view.statNameText =
            AddLabel(row, {}, Type::Outlined(36)).Named("Stat").FillWidth().AlignText(Align::MiddleLeft);
        view.valueText = AddLabel(row, {}, Type::Outlined(38)).Named("Value");
    });
}

void AddWallet(Node column, SlotCounters& counters)
{
    Node row = AddRow(column, Space::Wide, Align::MiddleLeft).FillWidth().Height(116).Pad(Space::Tight, 0);
    counters.energyHolder = AddNode(row, "Energy").Size(340, 84);
    counters.goldHolder = AddNode(row, "Gold").Size(310, 84);
    counters.headerEnergyViewTemplate = HeaderEnergyViewTemplate();
    counters.headerCurrencyViewTemplate = HeaderCurrencyViewTemplate();
}

/// The fighter at work, with the trained stats over the picture's corner. It takes the height that is left.
void AddPreview(Node column, SlotTrainerWindow& window)
{
    constexpr float Radius = 44;
    Node frame = AddImage(column, "Preview", Looks::Flat(Palette::Ink, Radius)).Fill();
    // The clip lies 7 inside the frame and its radius is 7 less, 37 instead of 44, so the border
    // is equally wide round the corners.
    Node picture = AddNode(AddNode(frame, "Window").Stretch(7).Clip(Radius - 7), "Picture").Stretch();
    picture.Add<RawImage>().raycastTarget = false;
    window.preview = picture.Add<StationPreview>();

    // Added to the frame and not to the clipped window, so it lies over the picture and is not cut
    // by its corners.
    Node stats = AddImage(frame, "Stats", Looks::Glass()).AsColumn(Space::Tight).Pad({22, 16, 10, 18});
    stats.At(Align::UpperLeft, 20, -20).Object().SetLocalScale(1.15f);
    AddLabel(stats, Loc("SLOT_TRAINING_STATS_HEADER"), Type::Outlined(28)).Tint(Palette::Muted);
    window.counters->statsHolder = AddColumn(stats, 14).Named("Counters");
    window.counters->headerMainStatViewTemplate = HeaderMainStatViewTemplate();
}

// Fills a card with the station's heading above and its offer below, the rewards beside the
// upgrade button. The odds fields of the returned panel are still unset: the template adds the
// info button, and AddOddsPopup the rest.
SlotStationPanel& AddStationPanel(Node column)
{
    Node card = AddCard(column).Named("Station").FillWidth().AsColumn(14);
    auto& panel = card.Add<SlotStationPanel>();

    Node heading = AddRow(card).FillWidth();
    panel.trainingIcon = AddTile(heading, {}, Tones::Blue, 112)["Icon"];
    Node names = AddColumn(heading, 0, Align::MiddleLeft).FillWidth();
    panel.trainingNameText = AddLabel(names, {}, Type::Heading).Named("Name");
    panel.trainingDescriptionText = AddLabel(names, {}, Type::Note).Named("Description").Tint(Palette::Muted);
    Node level = AddImage(heading, "Level", Looks::Pill(Tones::Purple)).Size(190, 88);
    panel.trainingLevelText = AddLabel(level, {}, Type::Outlined(38)).Stretch(Space::Tight);

    Node offer = AddRow(card).FillWidth().Height(150);
    Node rewards = AddNode(AddImage(offer, "Well", Looks::Well()).Fill(), "Inside").StretchX(24, 24).StretchY(20, 12);
    panel.trainingStatsGrid = AddScrollGrid<VerticalGridScroll>(rewards, "Rewards", RewardRowTemplate(), 6);
    panel.trainingStatsGrid->SetFixedColumns(1);

    Node upgrade = AddPriceButton(offer, "Upgrade", Loc("SLOT_TRAINING_UPGRADE")).Width(330);
    panel.upgradeButton = upgrade;
    // The sprite style below has its own disabled look, so greying the button as well would dim it
    // twice.
    panel.upgradeButton->greyWhenDisabled = false;
    panel.upgradeButtonSpriteStyle =
        AddStyle<ImageSpriteStyle>(upgrade.Object(), {{"can_upgrade", Looks::Raised(Tones::Purchase)},
                                                      {"cant_upgrade", Looks::Raised(Tones::Disabled)}});
    panel.upgradeCostText = upgrade["Price"];
    panel.upgradeNotifyView = AddNotifyDot(upgrade);
    return panel;
}

void AddOddsPopup(SceneObject& root, SlotStationPanel& panel)
{
    Node popup = AddImage(root, "SlotOddsPopup", Looks::Flat(Palette::Dim)).Stretch(-4).AsButton();
    // The popup is one big button around the sheet, so shrinking on a press would shrink the
    // dimmed area and the sheet together.
    popup.Get<Button>().pressedScale = 1;
    Node sheet = AddPanel(popup).Width(940).At(Align::MiddleCenter);
    sheet.Add<PopIn>();
    AddLabel(sheet, Loc("SLOT_TRAINING_ODDS_TITLE"), Type::Title);

    TextFormat lines = Type::Outlined(46);
    lines.lineHeight = 1.8f;
    panel.slotOddsPopupText = AddLabel(AddWell(sheet).FillWidth(), {}, lines).Named("OddsText").FillWidth();
    // A tap on the dimmed area closes the popup as the close button does.
    panel.slotOddsPopupClosers = {popup, AddCloseButton(sheet)};
    panel.slotOddsPopupRoot = popup.Hidden();
}

} // namespace

Template SlotTrainerWindowTemplate()
{
    return Template("SlotTrainerWindow", [](SceneObject& root) {
        Node screen = MakeScreen(root, Order::Header + 10);
        AddBackdrop(screen, Box{.top = Color::Hex(0x4B3FC4), .bottom = Color::Hex(0x231A66)});
        auto& window = root.Add<SlotTrainerWindow>();
        window.handPointSprite = Icons::Get("ui_hand");
        window.handPointOffset = {0, -70};

        Node column = AddNode(screen, "Page").Width(1080).StretchY().AsColumn(18).Pad({30, 30, 24, 24});
        // Needed before the next two calls, because AddWallet and AddPreview write into the
        // counters.
        window.counters = column.Add<SlotCounters>();
        AddWallet(column, *window.counters);
        AddPreview(column, window);
        window.panel = AddStationPanel(column);
        Node controls = AddSlotMachine(column, window);
        window.panel->slotOddsInfoButton = AddRoundButton(controls, "Info", "ui_info").At(Align::MiddleLeft, 20, 0);
        AddLabel(column, Loc("SLOT_TRAINING_HOLD_HINT"), Type::Note).Tint(Palette::Muted);

        window.counters->flyingViewContainer = AddNode(screen, "Flights");
        window.counters->flyingViewTemplate = FlyingViewTemplate();
        // Inwards from the upper right corner is left and down, so the insets are negated: 20 and
        // 30 would give (-20, -30).
        AddCloseButton(screen)
            .Named(SlotTrainerWindow::ExitButtonName)
            .At(Align::UpperRight, -window.exitButtonSafeInset.x, -window.exitButtonSafeInset.y)
            .Add<WindowCloseBtn>();
        AddOddsPopup(root, *window.panel);
    });
}

} // namespace Vardello::Content
