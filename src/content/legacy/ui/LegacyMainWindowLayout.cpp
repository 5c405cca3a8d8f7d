#include "content/legacy/ui/LegacyMainWindowLayout.h"

#include "content/legacy/ui/LegacyRefusals.h"
#include "content/legacy/ui/LegacyShieldLayout.h"
#include "content/legacy/ui/LegacyWorldLabels.h"
#include "content/ui/ComboButtons.h"
#include "content/ui/ComboParts.h"
#include "content/ui/kit/Kit.h"
#include "legacy/ui/MainWindow.h"
#include "legacy/ui/WindowCloseBtn.h"
#include "legacy/ui/combos/ComboChargeView.h"
#include "legacy/ui/header/HeaderWindow.h"
#include "legacy/ui/stats/StatDetailsWindow.h"
#include "legacy/ui/stats/UnitStatsWindow.h"
#include "legacy/ui/world/MinimapWindow.h"
#include "legacy/ui/world/WorldConstructionPopupWindow.h"
#include "legacy/ui/world/WorldNpcTalkWindow.h"
#include "legacy/ui/world/WorldUnitHealthBarWindow.h"
#include "legacy/units/Player.h"

#include <numbers>

namespace Vardello::Content::Legacy {

using namespace Kit;
using ::Content::Scripts::UI::Helpers::New::ScreenFigure;
using ::Content::Scripts::UI::Helpers::New::WindowCloseBtn;
using ::Content::Scripts::UI::New::MainWindow;
using ::Content::Scripts::UI::New::Combos::ComboChargeView;
using ::Content::Scripts::UI::New::Combos::ComboSlotEmptyView;
using ::Content::Scripts::UI::New::Combos::ComboSlotView;
using ::Content::Scripts::UI::New::Constructions::WorldConstructionPopupWindow;
using ::Content::Scripts::UI::New::Header::HeaderWindow;
using ::Content::Scripts::UI::New::Map::MinimapWindow;
using ::Content::Scripts::UI::New::Npc::WorldNpcTalkWindow;
using ::Content::Scripts::UI::New::Shield::ShieldView;
using ::Content::Scripts::UI::New::Stats::StatDetailItemView;
using ::Content::Scripts::UI::New::Stats::StatDetailsWindow;
using ::Content::Scripts::UI::New::Stats::UnitStatsWindow;
using ::Content::Scripts::UI::New::Stats::UnitStatView;
using ::Content::Scripts::UI::New::Unit::WorldUIUnitHealthBarView;
using ::Content::Scripts::UI::New::Unit::WorldUnitHealthBarWindow;

namespace {

/// A combo button's face over the whole slot.
Node AddSlotFace(SceneObject& root, Sprite look)
{
    // The view fills its slot, and the design scales to it: slot A is bigger than the others.
    Node face = AddComboButtonFace(root, std::move(look));
    Node(root).Stretch();
    return face;
}

/// A fill bar: a dark track with a coloured image that the view fills from the left, and its numbers over it.
Image& AddFillBar(Node parent, std::string name, const Tone& tone, float height, Ref<Text>& numbers)
{
    Box look = Looks::BarTrack();
    look.outline = 3;
    Node track = AddImage(parent, std::move(name), look).FillWidth().Height(height);
    auto& fill = AddImage(track, "Fill", Looks::BarFill(tone)).Stretch(look.outline).Get<Image>();
    fill.SetFill(FillMethod::Horizontal, FillOrigin::Left);
    numbers = AddLabel(track, {}, Type::Outlined(height * 0.7f)).Named("Numbers").Stretch();
    return fill;
}

/// A window button with its caption at its foot; the caption is the key's text, or one that the window writes.
Node AddMenuButton(Node menu, const char* name, const char* icon, const Tone& tone, Ref<Text>& caption,
                   const Caption& text = {})
{
    Node button = AddIconButton(menu, name, icon, tone, 132);
    button["Icon"].At(Align::MiddleCenter, 0, 14);
    caption = AddLabel(button, text, Type::Outlined(30)).MaxWidth(170).CenterAt(Align::LowerCenter, 0, 6);
    return button;
}

/// Slot A lies under the right thumb, and B to D on the arc that the thumb sweeps.
void AddSlotRoots(Node screen, MainWindow& window)
{
    constexpr Vec2 Thumb{-190, 230};
    constexpr float Reach = 292;
    const auto addRoot = [&screen](std::string name, float size, Vec2 place) -> Ref<RectTransform> {
        return AddNode(screen, std::move(name)).Size(size).CenterAt(Align::LowerRight, place.x, place.y);
    };
    AddNode(screen, "ThumbRest").Size(520).At(Align::LowerRight).BlockTouches();
    window.aSlotRoot = addRoot("SlotA", 270, Thumb);
    Ref<RectTransform>* arc[] = {&window.bSlotRoot, &window.cSlotRoot, &window.dSlotRoot};
    const char* names[] = {"SlotB", "SlotC", "SlotD"};
    for (int index = 0; index < 3; ++index) {
        const float angle = (194 - 38.f * index) * std::numbers::pi_v<float> / 180;
        *arc[index] = addRoot(names[index], 180, Thumb + Vec2(std::cos(angle), std::sin(angle)) * Reach);
    }
}

/// Tells a counter's button from a spent or barred one: a defend combo never takes a press, as it strikes by itself
/// when a blow meets the hero, so its button wears the word "Counter" and not only the grey of a button out of use.
class CounterMark final : public Component {
public:
    Ref<ComboSlotView> view;
    Ref<SceneObject> mark;

private:
    void OnUpdate() override
    {
        if (!view || !mark)
            return;
        const auto& slot = view->Data();
        const auto combo = slot ? slot->Combo() : nullptr;
        const bool counter = combo && combo->Type() == ::Content::Scripts::DataModels::ComboTypes::Defend;
        if (mark->IsActiveSelf() != counter)
            mark->SetActive(counter);
    }
};

} // namespace

Template LegacyComboSlotViewTemplate()
{
    return Template("LegacyComboSlotView", [](SceneObject& root) {
        Node face = AddSlotFace(root, {});
        auto& view = root.Add<ComboSlotView>();
        view.button = face;
        view.backgroundStyle = &static_cast<ImageSpriteStyle&>(
            AddRarityStyle<ImageSpriteStyle>(face, [](const Tone& tone) { return Looks::Raised(tone, Box::Round); }));
        view.icon = AddIcon(face, {}, 136).At(Align::MiddleCenter, 0, 6);
        Node shade = AddRadialFill(face, "Cooldown", Looks::Flat(Palette::Dim, Box::Round)).Stretch(4);
        view.cooldownFill = shade;
        view.cooldownFill->SetFill(FillMethod::Radial, FillOrigin::Top, false);
        view.cooldown = AddLabel(shade, {}, Type::Outlined(84)).Named("Seconds").Stretch(20);
        // The charge fills the face in gold, over the icon, while the button's slam waits for its release.
        Node charge = AddRadialFill(face, "Charge", Looks::Flat(Palette::Gold.WithAlpha(0.9f), Box::Round)).Stretch(4);
        charge.Get<Graphic>().raycastTarget = false;
        charge.Get<Image>().SetFill(FillMethod::Radial, FillOrigin::Top, true);
        charge.Object().SetActive(false);
        auto& filling = root.Add<ComboChargeView>();
        filling.view = view;
        filling.fill = &charge.Get<Image>();
        // Across the button's face, where no neighbouring button covers the word.
        Node tooFar = AddLabel(face, Loc("COMBO_TOO_FAR"), Type::Outlined(40)).Named("TooFar").Tint(Palette::Gold);
        tooFar.CenterAt(Align::MiddleCenter);
        tooFar.Get<Graphic>().raycastTarget = false;
        tooFar.Object().SetActive(false);
        filling.tooFar = &tooFar.Object();
        Node block = AddImage(face, "InvalidTarget", Looks::Flat(Palette::Ink.WithAlpha(0.55f), Box::Round)).Stretch(4);
        AddIcon(block, "ui_target", 90).Alpha(0.8f);
        view.invalidTargetBlock = block;
        Node mark = AddLabel(face, Loc("COMBO_SLOT_COUNTER"), Type::Outlined(34))
                        .Named("Counter")
                        .Tint(Palette::Gold)
                        .CenterAt(Align::LowerCenter, 0, 18);
        mark.Get<Graphic>().raycastTarget = false;
        auto& counter = root.Add<CounterMark>();
        counter.view = view;
        counter.mark = mark;
    });
}

Template LegacyComboSlotEmptyViewTemplate()
{
    return Template("LegacyComboSlotEmptyView", [](SceneObject& root) {
        Node face = AddEmptyComboSocket(root);
        Node(root).Stretch();
        root.Add<ComboSlotEmptyView>().button = face;
    });
}

namespace {

/// The shield as the hero holds it: a large translucent shield before his chest while the guard is up, and the word of
/// a parry or a block below it as one happens. None of it takes touches.
ShieldView& AddShieldOnHero(Node screen)
{
    // The word of a parry or a block shows at the hero's feet, below the shield: over his head it would hide his bar.
    constexpr float FlashBelow = 170;
    Node view = AddNode(screen, "ShieldOnHero").At(Align::MiddleCenter).Size(1);
    auto& shield = view.Add<ShieldView>();
    shield.screen = screen;
    Node raised = AddIcon(view, "ui_shield", 190).Named("Raised").CenterAt(Align::MiddleCenter).Alpha(0.75f);
    Node parry = AddLabel(view, Loc("SHIELD_PARRY"), Type::Title).Named("Parry").Tint(Palette::Gold);
    Node block = AddLabel(view, Loc("SHIELD_BLOCK"), Type::Title).Named("Block").Tint(Palette::Info);
    for (Node part : {raised, parry.CenterAt(Align::MiddleCenter, 0, -FlashBelow),
                      block.CenterAt(Align::MiddleCenter, 0, -FlashBelow)})
        part.Get<Graphic>().raycastTarget = false;
    shield.raisedMark = raised;
    shield.parryFlash = parry;
    shield.blockFlash = block;
    return shield;
}

} // namespace

MainWindow& AddLegacyMainWindow(SceneObject& parent)
{
    SceneObject& root = SceneObject::CreateInactive("LegacyMainWindow", &parent);
    Node screen = MakeScreen(root, Order::Hud);
    auto& window = root.Add<MainWindow>();
    AddSlotRoots(screen, window);
    window.comboSlotViewTemplate = LegacyComboSlotViewTemplate();
    window.comboSlotEmptyViewTemplate = LegacyComboSlotEmptyViewTemplate();

    Node shield =
        AddRoundButton(screen, "Shield", "ui_shield", Tones::Blue, 150).CenterAt(Align::LowerRight, -190, 790);
    window.shieldBtn = shield;
    window.shieldChargeRoot = AddRow(screen, 8).Named("ShieldCharges").CenterAt(Align::LowerRight, -190, 670);
    window.shieldChargeViewTemplate = LegacyShieldChargeViewTemplate();
    window.shieldView = &AddShieldOnHero(screen);

    Node menu = AddColumn(screen, 34).Named("Menu").At(Align::UpperRight, -Space::Margin, -220);
    Node quests = AddMenuButton(menu, "Quests", "ui_quests", Tones::Purple, window.questsLabel);
    window.questBtn = quests;
    AddRefusedTapNoteBeside(quests);
    window.inventoryBtn = AddMenuButton(menu, "Inventory", "ui_bag", Tones::Blue, window.inventoryLabel);
    Ref<Text> statsLabel;
    window.statsBtn = AddMenuButton(menu, "Stats", "ui_info", Tones::Teal, statsLabel, Loc("STATS_INFO_TITLE"));
    root.SetActive(true);
    return window;
}

std::vector<Ref<RectTransform>> LegacyHudEdges(const MainWindow& hud)
{
    const SceneObject& screen = *hud.aSlotRoot->Object().Parent();
    return {hud.questBtn->Object().Parent()->Get<RectTransform>(), hud.shieldBtn->Rt(), hud.shieldChargeRoot,
            screen.FindChild("ThumbRest")->Get<RectTransform>()};
}

std::vector<Ref<RectTransform>> LegacyHudTop(const HeaderWindow& header, const MinimapWindow& minimap)
{
    return {minimap.minimapRoot->Parent(), header.holder};
}

std::optional<ScreenFigure> LegacyPlayerFigure()
{
    const auto* player = ::Content::Scripts::Utils::Service<::Content::Scripts::Units::Player>::Get();
    const auto* bars = ::Content::Scripts::Utils::Service<WorldUnitHealthBarWindow>::Get();
    if (!player || !bars || !bars->PlayerBar())
        return std::nullopt;
    return ScreenFigure{bars->PlayerBar(), player->Position()};
}

void ArrangeLegacyWorldLabels(const std::vector<Ref<RectTransform>>& hudEdges,
                              const std::vector<Ref<RectTransform>>& hudTop, WorldUnitHealthBarWindow& bars,
                              WorldNpcTalkWindow& talk, WorldConstructionPopupWindow& popups)
{
    // A bar comes down below the top, or in from the column of window buttons, so as to stay over its unit; the
    // buttons under the right thumb let it pass, for the fight goes on about them.
    bars.hudWalls = hudTop;
    bars.hudWalls.push_back(hudEdges.front());
    const Ref<const WorldUnitHealthBarWindow> heldBars = &bars;
    const Ref<const WorldNpcTalkWindow> heldTalk = &talk;
    const auto playerBar = [heldBars]() -> const RectTransform* { return heldBars ? heldBars->PlayerBar() : nullptr; };
    std::vector<Ref<RectTransform>> edges = hudEdges;
    edges.insert(edges.end(), hudTop.begin(), hudTop.end());
    talk.keepClearOf = edges;
    talk.keepAbove = [playerBar] { return std::vector{playerBar()}; };
    talk.keepOffFigure = LegacyPlayerFigure;
    // Once the stick is let go the camera still glides for a moment: a bubble or popup that has opened stays under
    // the finger going for its button meanwhile, and follows its building again as the player walks on.
    const auto playerStands = [] {
        const auto* player = ::Content::Scripts::Utils::Service<::Content::Scripts::Units::Player>::Get();
        return player && !player->HasInput();
    };
    talk.holdStill = playerStands;
    popups.holdStill = playerStands;
    popups.keepClearOf = edges;
    // A popup at a door would otherwise stand over the player who comes to it.
    popups.keepOffFigure = LegacyPlayerFigure;
    // Not above the player's bar: a popup as wide as the doctor's would be pushed back over the HUD.
    popups.keepAbove = [heldTalk] { return heldTalk ? heldTalk->ShownBubbles() : std::vector<const RectTransform*>(); };
    // A bubble that moves off its NPC's sign does not go under a popup that holds still under the finger.
    const Ref<const WorldConstructionPopupWindow> heldPopups = &popups;
    talk.keepClearOfLabels = [heldPopups] {
        std::vector<const RectTransform*> shown;
        if (heldPopups)
            for (const auto& view : heldPopups->Views())
                if (view && view->Object().IsActiveInHierarchy())
                    shown.push_back(&view->Rt());
        return shown;
    };
}

/// A card row of a stat sheet: a "Name" up to the split, and a bold "Value" from it to short of the right edge.
Node AddStatRow(SceneObject& root, Vec2 size, float split, float valueRight, Ref<Text>& name, Ref<Text>& value)
{
    Node row = AddCard(Node(root).Size(size.x, size.y)).Named("Row").Stretch();
    name = AddLabel(row, {}, Type::Body)
               .Named("Name")
               .StretchX(32, size.x - split)
               .StretchY()
               .AlignText(Align::MiddleLeft);
    value = AddLabel(row, {}, Type::Heading)
                .Named("Value")
                .StretchX(split, valueRight)
                .StretchY()
                .AlignText(Align::MiddleRight);
    return row;
}

Template LegacyUnitStatViewTemplate()
{
    return Template("LegacyUnitStatView", [](SceneObject& root) {
        auto& view = root.Add<UnitStatView>();
        Node row = AddStatRow(root, {900, 120}, 480, 160, view.statName, view.value);
        view.detailsBtn =
            AddIconButton(row, "Details", "ui_info", Tones::Secondary, 120).At(Align::MiddleRight, -16, 0);
    });
}

UnitStatsWindow& AddLegacyUnitStatsWindow(SceneObject& parent)
{
    SceneObject& root = SceneObject::CreateInactive("LegacyUnitStatsWindow", &parent);
    const Frame sheet =
        AddSheet(MakeScreen(root, Order::Window), Loc("STATS_INFO_TITLE"), {.closing = Closing::ByOwner});
    sheet.close.Add<WindowCloseBtn>();
    auto& window = root.Add<UnitStatsWindow>();
    // A unit has more stats in effect than the tallest screen holds: they scroll.
    window.statsRoot = AddScrollList(sheet.body, "Stats", RectAxis::Vertical, Space::Tight).content;
    window.unitStatViewTemplate = LegacyUnitStatViewTemplate();
    root.SetActive(true);
    return window;
}

Template LegacyStatDetailViewTemplate()
{
    return Template("LegacyStatDetailView", [](SceneObject& root) {
        auto& view = root.Add<StatDetailItemView>();
        AddStatRow(root, {860, 110}, 620, 32, view.title, view.valueText);
    });
}

StatDetailsWindow& AddLegacyStatDetailsWindow(SceneObject& parent)
{
    SceneObject& root = SceneObject::CreateInactive("LegacyStatDetailsWindow", &parent);
    // Above the sheet that opens it.
    const Frame dialog =
        AddDialog(MakeScreen(root, Order::Window + 10), {}, {.closing = Closing::ByOwner, .tone = Tones::Teal});
    dialog.close.Add<WindowCloseBtn>();
    auto& window = root.Add<StatDetailsWindow>();
    window.header = dialog.title;
    Node well = AddWell(dialog.body).Named("DetailsWell").FillWidth().Height(720);
    window.detailsRoot = AddScrollList(well, "Details", RectAxis::Vertical, Space::Tight).content;
    window.statDetailViewTemplate = LegacyStatDetailViewTemplate();
    root.SetActive(true);
    return window;
}

Template LegacyHealthBarViewTemplate()
{
    return Template("LegacyHealthBarView", [](SceneObject& root) {
        auto& view = Node(root).Size(240, 70).Add<WorldUIUnitHealthBarView>();
        view.offset = Vec3(0, 2.3f, 0);
        Node content = AddColumn(Node(root), 4).Named("Content").Width(240);
        view.content = content;
        view.healthFill = &AddFillBar(content, "Health", Tones::Green, 34, view.health);
        view.manaFill = &AddFillBar(content, "Mana", Tones::Blue, 26, view.mana);
        view.debugInfo = AddLabel(content, {}, Type::Outlined(22)).Named("Debug").FillWidth();
    });
}

WorldUnitHealthBarWindow& AddLegacyHealthBarWindow(SceneObject& parent)
{
    return AddLegacyWorldLabels<WorldUnitHealthBarWindow>(parent, "LegacyHealthBarWindow", Order::WorldOverlay + 20,
                                                          LegacyHealthBarViewTemplate(), false);
}

} // namespace Vardello::Content::Legacy
