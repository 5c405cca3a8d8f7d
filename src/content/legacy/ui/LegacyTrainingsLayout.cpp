/*
 * Builds the screens of the older trainings and wires their views. The builders share one order:
 * create an inactive root, lay out the nodes, add the window component, store the nodes in its
 * fields, and only then activate the root, so that it is switched on with its references in place.
 * Small helpers make the repeated parts, such as stat cards, amount wells and the result dialogs,
 * and some of them fill the caller's fields directly. Two components run each frame on the
 * business window: one moves its panel when the timing game starts or ends, the other keeps its
 * title in step with the running training.
 */
#include "content/legacy/ui/LegacyTrainingsLayout.h"

#include "content/legacy/ui/LegacyRefusals.h"
#include "content/ui/kit/Kit.h"
#include "engine/core/Localisation.h"
#include "foundation/services/LegacyService.h"
#include "legacy/ui/AnimationToTarget.h"
#include "legacy/ui/StatWidget.h"
#include "legacy/ui/TargetEffectView.h"
#include "legacy/ui/WindowCloseBtn.h"
#include "legacy/ui/ZoneLayoutController.h"
#include "legacy/ui/stats/TrainingWindow.h"
#include "legacy/ui/trainings/BusinessWindow.h"
#include "legacy/ui/trainings/TrainingResultWindows.h"
#include "legacy/ui/trainings/TrainingWindow.h"
#include "legacy/ui/trainings/TrainingsPopup.h"

namespace Vardello::Content::Legacy {

using namespace Kit;
using ::Content::Scripts::Stats::StatParameters;
using ::Content::Scripts::UI::Helpers::New::WindowCloseBtn;
using ::Content::Scripts::UI::Stats::TrainingWindow;

namespace {

/// Where the business window's panel stands: low on the screen over its backdrop, so that the staged work shows above
/// it, or, while the timing game runs beside it (the reading room's), at the top without its backdrop, so that the game
/// below stays in sight and in reach of the thumb.
class BusinessPanelPlace final : public Component {
public:
    Ref<RectTransform> panel;
    Ref<SceneObject> backdrop;
    /// How far from the bottom edge it stands, and from the top edge, where the header and the map leave room.
    static constexpr float Low = 60, High = -330;

private:
    // Acts only when the training window's state differs from the stored flag, so the panel is not
    // laid out again each frame. Without a panel it returns before the flag changes, and the move
    // is tried again on the next update.
    void OnUpdate() override
    {
        // The window is looked up anew on each update and may be absent, which counts as no game
        // running.
        const auto* training = ::Content::Scripts::Utils::Service<TrainingWindow>::Get();
        const bool besideGame = training && training->IsActive();
        if (!panel || besideGame == high)
            return;
        high = besideGame;
        // Anchors and pivot share one edge, so the offset is measured from that edge to the
        // panel's own: -330 puts the panel's top 330 below the screen's top, and 60 puts its
        // bottom 60 above the screen's bottom.
        const Vec2 edge = high ? Vec2(0.5f, 1) : Vec2(0.5f, 0);
        panel->SetAnchors(edge, edge);
        panel->SetPivot(edge);
        panel->SetAnchoredPosition({0, high ? High : Low});
        if (backdrop)
            backdrop->SetActive(!high);
    }

    // Starts false to match the builder, which places the panel at the lower centre with the
    // offset Low. A builder that began at the top would have to set this too, or the first move
    // down would be skipped.
    bool high = false;
};

/// Names the business window after the training it runs (a kitchen shift or a reading), as the texts name it.
class BusinessWindowTitle final : public Component {
public:
    Ref<Text> title;
    Ref<BusinessWindow> window;

private:
    void OnUpdate() override
    {
        // The title is touched only while the window is active and its key has changed, so the
        // texts are searched once per training and not once per frame.
        if (!title || !window || !window->IsActive() || window->TrainingKey() == named)
            return;
        // Remembered before the search, so that a key without a text of its own is not looked up
        // again on each update.
        named = window->TrainingKey();
        // The key is appended as it is: "kitchen" would look for TRAINING_NAME_kitchen. If that is
        // missing, the general window title is used, and if that is missing too, the bare key.
        std::optional<std::string> name = Localisation::Find("Main", "TRAINING_NAME_" + named);
        if (!name)
            name = Localisation::Find("Main", "BUSINESS_WINDOW_TITLE");
        title->SetText(name.value_or(named));
    }

    // The key last shown. It starts empty, so an empty key leaves the title that the builder gave
    // the dialog.
    std::string named;
};

// This width goes both to the bar's node and to the zone layout's barWidth. The two have to agree
// for the zones to span the bar.
constexpr float TimingBarWidth = 900;
constexpr float TimingBarHeight = 110;
constexpr float IconSize = 110;

/// An icon for an Image field, with nothing shown until its view names one.
Node AddIconImage(Node parent, std::string name, float size)
{
    Node icon = AddImage(parent, std::move(name)).Size(size);
    // Icons take no touches, so one that lies on a button or card does not catch the tap meant for
    // it.
    icon.Get<Image>().raycastTarget = false;
    return icon;
}

/// A fill that grows from the left over a dark track, for the widgets' experience.
Node AddExperienceFill(Node parent, const Tone& tone)
{
    Node track = AddImage(parent, "Experience", Looks::BarTrack()).FillWidth().Height(44);
    // The fill, not the track, is returned, since the widgets drive its fill amount. The inset of
    // 5 keeps the track visible as a rim around it.
    Node fill = AddImage(track, "Fill", Looks::BarFill(tone)).Stretch(5);
    fill.Get<Image>().SetFill(FillMethod::Horizontal, FillOrigin::Left);
    return fill;
}

// Fills the popup's image, name and description fields while it lays out the row. Both texts start
// empty and wait for the popup to set them.
Node AddHeadingRow(Node parent, TrainingsPopup& popup)
{
    Node row = AddRow(parent, Space::Wide).FillWidth();
    // The popup gets the inner icon and not the tile, so a new building picture leaves the blue
    // tile alone. At 150 in a tile of 190, the icon keeps a margin of 20 on each side.
    popup.image = AddIconImage(AddImage(row, "Building", Looks::Tile(Tones::Blue)).Size(190), "Icon", 150)
                      .At(Align::MiddleCenter);
    Node facts = AddColumn(row, Space::Tight, Align::MiddleLeft).FillWidth();
    popup.nameText = AddLabel(facts, {}, Type::Heading).Named("Name").AlignText(Align::MiddleLeft);
    popup.descriptionText = AddParagraph(facts, {}, Type::Note).Named("Description").FillWidth().Tint(Palette::Muted);
    return row;
}

// Shared by the offer popup and the level-up window. The tone colours only the card; the
// experience fill is purple in both.
TrainingStatWidget& AddTrainingStatWidget(Node parent, const Tone& tone)
{
    Node card = AddCard(parent, tone).Named("TrainingStat").FillWidth().AsColumn(Space::Tight);
    auto& widget = card.Add<TrainingStatWidget>();
    Node top = AddRow(card, Space::Gap).FillWidth();
    // A business shows its currency here; a training keeps the experience.
    widget.statImage = AddIconImage(top, "StatIcon", 72).Look(Icons::Get("exp"));
    widget.nameText = AddLabel(top, {}, Type::Label).Named("StatName");
    // Takes up the free width between the name and the level, which pushes the level to the row's
    // far end.
    AddSpacer(top);
    widget.levelText = AddLabel(top, {}, Type::Heading).Named("Level").Tint(Palette::Gold);
    widget.fill = AddExperienceFill(card, Tones::Purple);
    widget.value = AddLabel(card, {}, Type::Label).Named("Value");
    return widget;
}

/// A well with an icon and its amount.
Node AddAmountWell(Node parent, std::string name, std::string_view icon, const Caption& caption)
{
    Node well = AddWell(parent).Named(std::move(name)).FillWidth().AsColumn(Space::Tight).Pad(Space::Gap);
    AddLabel(well, caption, Type::Small).Tint(Palette::Muted);
    Node row = AddRow(well, Space::Tight);
    // The names "Icon" and "Amount" are what the popup's builder looks up in the returned well, so
    // a rename here must be made there too. An empty icon name gives an empty sprite for a view to
    // replace.
    AddIconImage(row, "Icon", 84).Look(icon.empty() ? Sprite() : Icons::Get(icon));
    AddLabel(row, {}, Type::Heading).Named("Amount");
    return well;
}

// Expects a button that already has a "Price" child and a Button component, as the kit's price
// button does here. It ties them to a PriceButton, which holds one sprite for each state.
PriceButton& MakePriceButton(Node button, const Tone& tone)
{
    auto& price = button.Add<PriceButton>();
    price.priceText = button["Price"];
    price.defaultSprite = Looks::Raised(tone);
    price.disabledSprite = Looks::Raised(Tones::Disabled);
    price.button = button.Get<Button>();
    // The disabled look comes from the sprite above, so the button's own greying is turned off and
    // the two do not add up. The line needs the button field set first.
    price.button->greyWhenDisabled = false;
    return price;
}

// One flying reward icon. The training window hands this template to its flights, and the view
// holds both the image to dress and the rectangle to move.
Template RewardIconTemplate()
{
    return Template("LegacyRewardIcon", [](SceneObject& root) {
        Node icon = Node(root).Size(IconSize);
        auto& view = root.Add<TargetEffectView>();
        view.image = icon.Add<Image>();
        view.image->raycastTarget = false;
        view.rectTransform = icon;
    });
}

::StatWidget& AddStatWidget(Node parent)
{
    Node card = AddImage(parent, "TrainedStat", Looks::Glass()).Size(420, 140).AsRow(Space::Gap).Pad(Space::Gap);
    card.At(Align::UpperLeft, Space::Margin, -40);
    auto& widget = card.Add<::StatWidget>();
    widget.rectTransform = card;
    widget.statImage = AddIconImage(card, "StatIcon", 100);
    Node column = AddColumn(card, Space::Tight, Align::MiddleLeft).FillWidth();
    widget.valueText = AddLabel(column, {}, Type::Heading).Named("Value");
    widget.xpImage = AddExperienceFill(column, Tones::Orange);
    return widget;
}

/// Five zones over the bar, laid by their weights, with the pointer over them at the bar's left edge.
void AddTimingBar(Node parent, TrainingMiniGameView& game)
{
    Node bar = AddImage(parent, "TimingBar", Looks::BarTrack()).Size(TimingBarWidth, TimingBarHeight);
    auto& layout = bar.Add<ZoneLayoutController>();
    layout.bar = bar;
    layout.barWidth = TimingBarWidth;
    // A zone gets a colour but no width or place here; those come from the layout once all five
    // are known.
    const auto zone = [&bar](std::string name, const Tone& tone) -> Ref<RectTransform> {
        return AddImage(bar, std::move(name), Looks::Flat(tone.base, 10)).Object().Get<RectTransform>();
    };
    layout.redLeft = zone("RedLeft", Tones::Red);
    layout.yellowLeft = zone("YellowLeft", Tones::Gold);
    layout.green = zone("Green", Tones::Green);
    layout.yellowRight = zone("YellowRight", Tones::Gold);
    layout.redRight = zone("RedRight", Tones::Red);
    // The pointer is 160 high on a bar of 110 and centred on the bar's left edge, so it stands out
    // 25 above and 25 below.
    Node pointer = AddImage(bar, "Pointer", Looks::Raised(Tones::Grey, 12)).Size(34, TimingBarHeight + 50);
    layout.pointer = pointer.CenterAt(Align::MiddleLeft);
    // Has to follow the assignments above, since the layout works on the zones and the pointer
    // through these fields.
    layout.ApplyLayout();

    // The game gets the very rectangles that the layout places, so both work on the same bar, and
    // a zone moved by one is moved for the other.
    game.bar = bar;
    game.pointer = layout.pointer;
    game.redZoneLeft = layout.redLeft;
    game.yellowZoneLeft = layout.yellowLeft;
    game.greenZone = layout.green;
    game.yellowZoneRight = layout.yellowRight;
    game.redZoneRight = layout.redRight;
}

// Builds the panel and returns its game view, and on the way also sets the window's progress
// slider, progress text and effect start. The game and the window share one slider and one text.
TrainingMiniGameView& AddMiniGame(Node screen, TrainingWindow& window)
{
    Node panel = AddPanel(screen).Named("MiniGame").Width(1000).AsColumn(Space::Wide).Pad(Space::Wide);
    panel.At(Align::LowerCenter, 0, 60);
    auto& game = panel.Add<TrainingMiniGameView>();
    AddLabel(panel, Loc("TRAINING_MINIGAME_HINT"), Type::Label).Tint(Palette::Muted);
    Node progress = AddBar(panel, "Progress", Tones::Green, 64);
    game.progressSlider = progress;
    game.progressText = progress["Label"];
    window.progressSlider = game.progressSlider;
    window.progressText = game.progressText;
    AddTimingBar(panel, game);
    // A small node with no picture that only marks a place: the window's effects take their start
    // from it.
    window.spawnEffectRect = AddNode(panel, "RewardStart").Size(10).At(Align::UpperCenter, 0, -80);
    Node buttons = AddNode(panel, "Buttons").FillWidth().Height(170);
    // Stop and Finish have the same size and the same centre in one holder, so either can take the
    // other's place without moving the panel's column. Change the size or place of both together.
    game.stopButton = AddButton(buttons, "Stop", Loc("TRAINING_MINIGAME_STOP"), Tones::Orange, "ui_target")
                          .Size(560, 160)
                          .At(Align::MiddleCenter)
                          .Get<Button>();
    game.finishButton = AddButton(buttons, "Finish", Loc("TRAINING_MINIGAME_FINISH"), Tones::Primary, "ui_check")
                            .Size(560, 160)
                            .At(Align::MiddleCenter)
                            .Get<Button>();
    return game;
}

// Returns only the dialog's body for the caller to fill. The order of 10 above Popup lays it over
// the trainings popup, and the rays are added before the dialog so that they stay behind it.
Node AddResultDialog(SceneObject& root, const Caption& title, const Tone& tone)
{
    Node screen = MakeScreen(root, Order::Popup + 10);
    AddBackdrop(screen);
    AddSunburst(AddNode(screen, "Rays").At(Align::MiddleCenter, 0, 260), 1100, tone.light);
    // The dialog has no close button of its own; the callers add the continue button as the way
    // on.
    return AddDialog(screen, title, {.closing = Closing::None, .tone = tone}).body;
}

Ref<Button> AddContinueButton(Node body)
{
    return AddButton(body, "Continue", Loc("TRAINING_CONTINUE"), Tones::Primary, "ui_check").Width(520).Get<Button>();
}

RewardWidget& AddRewardWidget(Node parent)
{
    Node tile = AddTile(parent, {}, Tones::Gold, 240).Named("Reward");
    auto& widget = tile.Add<RewardWidget>();
    widget.itemBg = tile.Get<Image>();
    Node icon = tile["Icon"];
    // The picture is a node of its own inside the tile's "Icon" place, so the widget can change it
    // apart from the tile's background, which it holds as itemBg.
    widget.itemIcon = AddIconImage(icon, "Picture", 170).At(Align::MiddleCenter);
    // The amount is added to the parent and not to the tile, so it follows the tile in the
    // dialog's body instead of lying on it.
    widget.amount = AddLabel(parent, {}, Type::Huge).Named("Amount").Tint(Palette::Gold);
    return widget;
}

/// A reward in a gold dialog over turning rays, with the button that goes on.
template <class Window, class Wire>
Window& AddRewardDialog(SceneObject& parent, std::string name, const Caption& title, Wire wire)
{
    SceneObject& root = SceneObject::CreateInactive(std::move(name), &parent);
    Node body = AddResultDialog(root, title, Tones::Gold);
    auto& window = root.Add<Window>();
    RewardWidget& widget = AddRewardWidget(body);
    // The two reward windows name their fields differently, so the caller's function does the
    // assigning. It runs before the root is activated, and the button is made after the widget so
    // that it comes last in the body.
    wire(window, widget, AddContinueButton(body));
    root.SetActive(true);
    return window;
}

} // namespace

TrainingsPopup& AddLegacyTrainingsPopup(SceneObject& parent)
{
    SceneObject& root = SceneObject::CreateInactive("LegacyTrainingsPopup", &parent);
    const Frame dialog = AddDialog(MakeScreen(root, Order::Popup), Loc("TRAINING_POPUP_TITLE"),
                                   {.closing = Closing::ByOwner, .tone = Tones::Blue});
    // The dialog leaves closing to its owner, so its close button needs this component to act on a
    // tap.
    dialog.close.Add<WindowCloseBtn>();
    auto& popup = root.Add<TrainingsPopup>();
    AddHeadingRow(dialog.body, popup);
    popup.trainingStatWidgets = {&AddTrainingStatWidget(dialog.body, Tones::Slate)};

    Node offer = AddRow(dialog.body, Space::Gap).FillWidth();
    // The wells are searched by child name, so the popup's fields point at the amount and the icon
    // inside them, not at the wells.
    Node cost = AddAmountWell(offer, "Cost", "energy", Loc("TRAINING_POPUP_COST"));
    popup.energyCost = cost["Amount"];
    Node reward = AddAmountWell(offer, "Reward", "exp", Loc("TRAINING_POPUP_REWARD"));
    popup.reward1Value = reward["Amount"];
    popup.reward1Image = reward["Icon"];
    Node start = AddPriceButton(dialog.body, "Start", Loc("TRAINING_POPUP_START"), Tones::Purchase).Width(560);
    AddRefusedTapNote(start);
    // The popup keeps a pointer to the component on the start button, which lives as long as that
    // button's node does.
    popup.startButton = &MakePriceButton(start, Tones::Purchase);
    root.SetActive(true);
    return popup;
}

TrainingWindow& AddLegacyTrainingWindow(SceneObject& parent)
{
    SceneObject& root = SceneObject::CreateInactive("LegacyTrainingWindow", &parent);
    Node screen = MakeScreen(root, Order::Window);
    auto& window = root.Add<TrainingWindow>();
    window.statWidget = &AddStatWidget(screen);
    // The bench press of the gym, and the reading room's books.
    window.trainedStats = {{"bar", StatParameters::Strength}, {"reading_room", StatParameters::Intelligence}};
    // The corner's close button is stored as the window's finishBtn, and is a different button
    // from the mini game's own Finish.
    Node leave = AddRoundButton(screen, "Leave", "ui_close", Tones::Danger, 130).At(Align::UpperRight, -30, -40);
    window.finishBtn = leave.Get<Button>();
    window.miniGameView = &AddMiniGame(screen, window);
    // Added after the mini game, so the flying icons are drawn over its panel.
    auto& flights = AddNode(screen, "Flights").Add<AnimationToTarget>();
    flights.targetEffectTemplate = RewardIconTemplate();
    flights.speed = 1400;
    root.SetActive(true);
    return window;
}

::Content::Scripts::UI::New::Trainings::TrainingWindow& AddLegacyTrainingsScreen(SceneObject& parent)
{
    SceneObject& root = SceneObject::CreateInactive("LegacyTrainingsScreen", &parent);
    MakeScreen(root, Order::Window);
    // This class shares its short name with the one that the using declaration at the top brings
    // in, so the full name is needed to pick it.
    auto& window = root.Add<::Content::Scripts::UI::New::Trainings::TrainingWindow>();
    root.SetActive(true);
    return window;
}

BusinessWindow& AddLegacyBusinessWindow(SceneObject& parent)
{
    SceneObject& root = SceneObject::CreateInactive("LegacyBusinessWindow", &parent);
    // The order of 20 above Window keeps this window over the training window, which can be active
    // at the same time.
    const Frame dialog = AddDialog(MakeScreen(root, Order::Window + 20), Loc("BUSINESS_WINDOW_TITLE"),
                                   {.closing = Closing::None, .tone = Tones::Orange});
    dialog.panel.At(Align::LowerCenter, 0, BusinessPanelPlace::Low);
    auto& place = root.Add<BusinessPanelPlace>();
    place.panel = dialog.panel.Rt();
    // Found by name, so it must come after the dialog is made. If nothing is found, the panel
    // still moves and only the backdrop's switching is left out.
    place.backdrop = root.FindDescendant("Backdrop");
    auto& window = root.Add<BusinessWindow>();
    auto& title = root.Add<BusinessWindowTitle>();
    title.title = dialog.title.Get<Text>();
    title.window = window;
    window.currentRankText = AddLabel(dialog.body, {}, Type::Heading).Named("Rank").Tint(Palette::Gold);

    Node block = AddCard(dialog.body, Tones::Purple).Named("ExperienceBlock").FillWidth().AsRow(Space::Gap);
    window.businessBlock = block;
    Node expIcon = AddIconImage(block, "ExpIcon", 110).Look(Icons::Get("exp"));
    // The rectangle is the icon's and not the whole block's, so whatever aims at it lands on the
    // experience icon.
    window.businessBlockRect = expIcon;
    Node column = AddColumn(block, Space::Tight, Align::MiddleLeft).FillWidth();
    window.businessExpText = AddLabel(column, {}, Type::Label).Named("Experience");
    window.businessExpSlider = AddBar(column, "ExperienceBar", Tones::Purple, 40);

    AddLabel(dialog.body, Loc("BUSINESS_WINDOW_PROGRESS"), Type::Small).Tint(Palette::Muted);
    Node progress = AddBar(dialog.body, "Progress", Tones::Green, 72);
    window.progressSlider = progress;
    window.progressText = progress["Label"];
    Node starts = AddNode(progress, "IconStarts").Stretch();
    const auto start = [&starts](std::string name, float share) -> Ref<RectTransform> {
        // The marks are measured from the bar's left edge with its length taken as 840: a quarter
        // lies at 210, half at 420 and three quarters at 630. A bar of another length needs
        // another factor.
        return AddNode(starts, std::move(name)).Size(10).CenterAt(Align::MiddleLeft, share * 840, 0).Rt();
    };
    window.image1Rect = start("Quarter", 0.25f);
    window.image2Rect = start("Half", 0.5f);
    window.image3Rect = start("ThreeQuarters", 0.75f);
    window.finishBtn =
        AddButton(dialog.body, "Finish", Loc("BUSINESS_WINDOW_FINISH"), Tones::Secondary).Width(480).Get<Button>();
    root.SetActive(true);
    return window;
}

TrainingLevelUpWindow& AddLegacyTrainingLevelUpWindow(SceneObject& parent)
{
    SceneObject& root = SceneObject::CreateInactive("LegacyTrainingLevelUpWindow", &parent);
    Node body = AddResultDialog(root, Loc("TRAINING_LEVEL_UP_TITLE"), Tones::Purple);
    auto& window = root.Add<TrainingLevelUpWindow>();
    window.currentRankText = AddLabel(body, {}, Type::Huge).Named("Rank").Tint(Palette::Gold);
    // The level-up window carries both a training's card and a business's well, each with a widget
    // of its own, so that one window serves both kinds of result.
    window.trainingStatWidget = &AddTrainingStatWidget(body, Tones::Slate);
    Node business = AddWell(body).Named("BusinessStat").FillWidth().AsColumn(Space::Tight).Pad(Space::Wide, Space::Gap);
    auto& businessWidget = business.Add<BusinessStatWidget>();
    businessWidget.iconImage = AddIconImage(business, "Icon", 120);
    businessWidget.valueText = AddLabel(business, {}, Type::Heading).Named("Value");
    businessWidget.descriptionText = AddParagraph(business, {}, Type::Body).Named("Description").FillWidth();
    window.businessStatWidget = businessWidget;
    window.continueButton = AddContinueButton(body);
    root.SetActive(true);
    return window;
}

BusinessRewardWindow& AddLegacyBusinessRewardWindow(SceneObject& parent)
{
    return AddRewardDialog<BusinessRewardWindow>(
        parent, "LegacyBusinessRewardWindow", Loc("BUSINESS_REWARD_TITLE"),
        [](BusinessRewardWindow& window, RewardWidget& widget, Ref<Button> button) {
            window.rewardWidget = widget;
            window.continueButton = button;
        });
}

RewardWindow& AddLegacyRewardWindow(SceneObject& parent)
{
    return AddRewardDialog<RewardWindow>(parent, "LegacyRewardWindow", Loc("REWARD_WINDOW_TITLE"),
                                         [](RewardWindow& window, RewardWidget& widget, Ref<Button> button) {
                                             window.widget = widget;
                                             window.button = button;
                                         });
}

} // namespace Vardello::Content::Legacy
