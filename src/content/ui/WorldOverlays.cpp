/*
 * Builds the windows drawn over the world: spawner markers, loot labels, health bars, floating
 * texts with their popups, and also the loot reward dialog. Each public function returns a
 * Template that makes the screen, adds the window component and gives it its nodes and the
 * templates of its views. The Build functions in the first half make the insides of those views
 * and run once per instance. The world windows stand on rising orders, so texts cover bars, bars
 * cover loot and loot covers markers.
 */
#include "content/ui/WorldOverlays.h"

#include "content/ui/EconomyWindows.h"
#include "content/ui/HeaderViews.h"
#include "content/ui/HudRegions.h"
#include "content/ui/UnitBars.h"
#include "content/ui/kit/Kit.h"
#include "content/ui/kit/ScrollGrids.h"
#include "economy/loot/SimLootConfig.h"
#include "foundation/text/LocalizationUtils.h"
#include "foundation/ui/WindowCloseBtn.h"
#include "ui/hud/overlays/ComboShardRewardPopupView.h"
#include "ui/hud/overlays/LootRewardWindow.h"
#include "ui/hud/overlays/WorldLootWindow.h"
#include "ui/hud/overlays/WorldOverlayWindow.h"
#include "ui/hud/overlays/WorldPopupViews.h"
#include "ui/hud/overlays/WorldSpawnerWindow.h"
#include "ui/hud/overlays/WorldUnitHealthBarWindow.h"

namespace Vardello::Content {

using namespace Kit;

namespace {

/// A screen for views that are pinned to the world and take no touches.
Node MakeWorldLayer(SceneObject& root, int order)
{
    Node screen = MakeScreen(root, order);
    // MakeScreen has to come first, as it gives the root its canvas. Touches then pass through to
    // the layers beneath.
    root.Get<Canvas>().receivesPointers = false;
    return screen;
}

// The caller must have made the line a row, since the parts are added in reading order: icon,
// text, icon. The icons follow the type, so 72 gives icons of about 66.
void BuildFloatingText(Node line, float typeSize)
{
    auto& view = line.Add<WorldFloatingTextView>();
    // Unseen until its alpha is raised through this canvas group.
    view.canvasGroup = line.FitWidth().FitHeight().Alpha(0);
    view.leftIcon = AddIcon(line, {}, typeSize * 0.92f).Named("LeftIcon");
    view.label = AddLabel(line, {}, Type::Outlined(typeSize));
    view.rightIcon = AddIcon(line, {}, typeSize * 0.92f).Named("RightIcon");
}

void BuildAlert(SceneObject& root)
{
    BuildFloatingText(Node(root).Look(Looks::Pill(Tones::Night)).AsRow(Space::Tight).Pad(34, 14), 38);
    // A long message shrinks its type rather than reach the buttons under the right thumb.
    Node(root)["Label"].MaxWidth(480);
}

void BuildEnergyToast(SceneObject& root)
{
    // The header's own energy view, stretched over a root of 270 by 68, so that the toast looks
    // like the header.
    HeaderEnergyViewTemplate().Instantiate(&Node(root).Size(270, 68).Object()).Get<RectTransform>().Stretch();
}

void BuildShardPopup(SceneObject& root)
{
    Node popup = Node(root).Size(520).At(Align::MiddleCenter, 0, 470).Alpha(0);
    auto& view = root.Add<ComboShardRewardPopupView>();
    view.labelText = LocalizationUtils::Localize("SHARD_POPUP_SHARDS");
    view.newComboLabelText = LocalizationUtils::Localize("SHARD_POPUP_NEW_COMBO");

    // The lights are added from back to front: ring, glow, rays and core. The card must come after
    // them, or they would cover its icon.
    view.glowRing.image = AddImage(popup, "GlowRing", Looks::Ring(Colors::White, 16)).Size(380);
    view.glow.image = AddImage(popup, "Glow", ComboShardRewardPopupView::GetGlowSprite()).Size(640);
    AddSunburst(popup, 560, Color::Hex(0xF0C8FF, 0.8f));
    view.glowCore.image = AddImage(popup, "GlowCore", ComboShardRewardPopupView::GetGlowSprite()).Size(460);

    Node card = AddImage(popup, "Card", Looks::Raised(Tones::Night, 34)).Size(236, 248);
    // The square of 204 leaves 16 at either side of the card, which is 236 wide. Raised by 6, it
    // also has 16 above it and 28 below.
    view.background = AddImage(card, "RarityBackground").Size(204).At(Align::MiddleCenter, 0, 6);
    view.icon = AddIcon(card, {}, 164).At(Align::MiddleCenter, 0, 4);
    view.badge = AddTag(card, {}, Tones::Orange).Named("Badge").CenterAt(Align::LowerRight, -18, 22);
    view.label = AddLabel(popup, {}, Type::Outlined(60)).Named("Caption").At(Align::MiddleCenter, 0, -176);
}

/// A dark card that stands on its pivot, over what it speaks of.
Node MakePopupCard(SceneObject& root)
{
    Box look = Looks::Glass(40);
    // Both ends of the gradient get the same ink at 86%, so that little of the world shows through
    // behind the text.
    look.top = look.bottom = Palette::Ink.WithAlpha(0.86f);
    Node card = Node(root).Look(look).FitWidth().FitHeight();
    card.Rt().SetPivot({0.5f, 0});
    return card;
}

void BuildDoorPopup(SceneObject& root)
{
    // The fixed width replaces the card's fit, so the button has a width to fill. A longer label
    // makes the card grow upwards from its pivot.
    Node card = MakePopupCard(root).Width(400).AsColumn(Space::Tight).Pad(26);
    card.Add<PopIn>();
    auto& view = root.Add<WorldDoorPopupView>();
    view.worldOffset = {0, 2.8f, 0};
    view.labelText = AddLabel(card, {}, Type::Outlined(38));
    Node keys = AddRow(card, Space::Tight);
    view.currencyIcon = AddIcon(keys, {}, 84);
    view.progressText = AddLabel(keys, {}, Type::Heading).Named("Keys").Tint(Palette::Gold);
    view.openButton = AddButton(card, "Open", Loc("DOOR_OPEN")).FillWidth();
}

void BuildZoneLockPopup(SceneObject& root)
{
    Node card = MakePopupCard(root).AsRow().Pad(34, 22).MaxWidth(740).Alpha(0);
    auto& view = root.Add<WorldZoneLockPopupView>();
    view.canvasGroup = card;
    AddIcon(card, "Lock", 84);
    view.labelText = AddLabel(card);
}

void BuildSpawnerMarker(SceneObject& root)
{
    Node dial = AddImage(root, "Content", Looks::Glass(Box::Round)).Size(104);
    auto& view = root.Add<WorldSpawnerView>();
    view.content = dial;
    view.fillImage = AddRadialFill(dial, "Fill", Looks::Ring(Palette::Gold, 12));
    AddIcon(dial, "skull", 60).At(Align::MiddleCenter);
    // Type of 36 centred 22 under the dial's edge leaves a gap of about 4 between them.
    view.timerText = AddLabel(dial, {}, Type::Outlined(36)).Named("Timer").CenterAt(Align::LowerCenter, 0, -22);
}

void BuildLootLabel(SceneObject& root)
{
    Node label = Node(root).AsRow(2).FitWidth().Height(42);
    auto& view = root.Add<WorldLootUniversalView>();
    view.worldOffset = {0, 1.5f, 0};
    view.text = AddLabel(label, {}, Type::Outlined(32));
    Node picture = AddLootIcon(label, 38);
    view.icon = picture["Icon"];
    view.rarityBackgroundStyle = picture["Rarity"];
}

/// The numbers keep their places around the player, where the eye already is: blows stand close beside the head,
/// where the fists and feet land, and give way to the bars, signs and HUD buttons that they would hide; what the player
/// gains is straight above, and what the player suffers underfoot. Alerts lie below and to the left, between the stick
/// and the buttons of the right thumb.
void AddTextLanes(WorldOverlayWindow& window, Node player)
{
    // Places are measured from the middle of the player's node, and the scale also applies to what
    // is put under the anchor: type of 72 shows at about 61 under 0.85.
    const auto anchor = [&player](std::string name, float x, float y, float scale = 1) {
        Node node = AddNode(player, std::move(name)).At(Align::MiddleCenter, x, y);
        node.Object().SetLocalScale(scale);
        return node;
    };
    // Hands and spins go to the left, legs and jumps to the right. The second pair is 95 higher,
    // so each of the four has a place of its own.
    window.dealtHands.anchor = anchor("DealtHands", -150, 70);
    window.dealtLegs.anchor = anchor("DealtLegs", 150, 70);
    window.dealtSpin.anchor = anchor("DealtSpin", -150, 165);
    window.dealtJump.anchor = anchor("DealtJump", 150, 165);
    window.received.anchor = anchor("Received", 0, -235, 0.85f);
    window.heals.anchor = anchor("Heals", 0, 76, 0.7f);
    // The column hangs from its top, so that more alerts do not climb onto the player's own numbers.
    Node alerts = anchor("Alerts", -200, -290).AsColumn(Space::Tight);
    alerts.Rt().SetPivot({0.5f, 1});
    window.alerts.anchor = alerts;
}

} // namespace

Template WorldSpawnerWindowTemplate()
{
    return Template("WorldSpawnerWindow", [](SceneObject& root) {
        Node layer = MakeWorldLayer(root, Order::WorldOverlay);
        auto& window = root.Add<WorldSpawnerWindow>();
        window.viewsRoot = layer;
        window.viewPrefab = Template("WorldSpawnerView", BuildSpawnerMarker);
    });
}

Template WorldLootWindowTemplate()
{
    return Template("WorldLootWindow", [](SceneObject& root) {
        Node layer = MakeWorldLayer(root, Order::WorldOverlay + 10);
        auto& window = root.Add<WorldLootWindow>();
        window.viewsRoot = layer;
        window.worldLootUniversalViewPrefab = Template("WorldLootLabel", BuildLootLabel);
    });
}

Template WorldUnitHealthBarWindowTemplate()
{
    return Template("WorldUnitHealthBarWindow", [](SceneObject& root) {
        Node layer = MakeWorldLayer(root, Order::WorldOverlay + 20);
        auto& window = root.Add<WorldUnitHealthBarWindow>();
        window.viewsRoot = layer;
        window.viewPrefab = HealthBarTemplate(HealthBarKind::Common);
    });
}

Template WorldOverlayWindowTemplate()
{
    return Template("WorldOverlayWindow", [](SceneObject& root) {
        // Not a world layer: the door popup under this screen has a button, which needs touches.
        Node screen = MakeScreen(root, Order::WorldOverlay + 40);
        auto& window = root.Add<WorldOverlayWindow>();
        window.viewsRoot = screen;
        window.viewPrefab =
            Template("FloatingText", [](SceneObject& text) { BuildFloatingText(Node(text).AsRow(4), 72); });
        window.alertViewPrefab = Template("FloatingAlert", BuildAlert);
        window.energyFullViewPrefab = Template("EnergyFullToast", BuildEnergyToast);
        window.comboShardRewardPopupPrefab = Template("ComboShardRewardPopup", BuildShardPopup);
        // The same asset colours the defence badges, so a change of colour reaches both.
        window.defenseDamageColorStyle = DefenseColors();
        window.damageReceivedColor = Color::Hex(0xFF4A4A);
        window.energyFullToastOffset = {0, 135};
        window.healColor = Palette::Good;

        // The lanes are children of this node and so move with it.
        Node player = AddNode(screen, "PlayerAnchor");
        window.playerScreenAnchor = player;
        AddTextLanes(window, player);

        // Above the HUD, so that neither a tracked quest nor an offer can cover a door's button.
        Node popupLayer = AddNode(screen, "Popups").Stretch();
        // A nested canvas follows its parent's order unless overrideSorting is set, and this one
        // has to rise from the world's layer to above the HUD.
        popupLayer.Add<Canvas>(CanvasMode::Screen, Order::Hud + 5).overrideSorting = true;
        window.popups = popupLayer.Add<WorldPopups>();
        window.popups->doorPopupViewPrefab = Template("DoorPopup", BuildDoorPopup);
        window.popups->zoneLockPopupViewPrefab = Template("ZoneLockPopup", BuildZoneLockPopup);
        window.popups->keepInside = {Space::Margin, 170, HudRegions::BannerTop, 600};
    });
}

Template LootRewardWindowTemplate()
{
    return Template("LootRewardWindow", [](SceneObject& root) {
        // Above the focus window, which takes every touch: one boss can end a quest and open a zone.
        const Frame dialog = AddDialog(MakeScreen(root, Order::Popup + 60), Loc("LOOT_REWARD_TITLE"),
                                       {.closing = Closing::None, .tone = Tones::Gold, .width = 1000});
        auto& window = root.Add<LootRewardWindow>();

        // The rays are 520 wide but the node takes just 250 in the dialog's layout, so they spill
        // over without pushing the neighbours away.
        Node gift = AddNode(dialog.body, "Gift").Size(250);
        AddSunburst(gift, 520);
        AddIcon(gift, "ui_gift", 220).At(Align::MiddleCenter).Add<Pulse>(1.07f);

        Node shelf = AddWell(dialog.body).FillWidth().Height(250).Pad({8, 8, 8, 0});
        // The first kind of loot card gives the grid its item template, so LootCards must not be
        // empty.
        window.lootGrid =
            AddScrollGrid<HorizontalGridScroll>(shelf, "Rewards", LootCards().front().viewPrefab, 14, {14, 14, 0, 0});
        // With Closing::None the dialog has no closer of its own, so this button is the way out.
        AddButton(dialog.body, "Claim", Loc("LOOT_REWARD_CLAIM")).Width(480).Add<WindowCloseBtn>();
    });
}

} // namespace Vardello::Content
