/*
 * Builds the main screen: a HudWindow on the root, and the stick, tracked quests, menu, action
 * buttons and offer around it. HudWindowTemplate adds the HudWindow before the parts that belong
 * to it, because their helpers write nodes and view templates into its fields. For slots, potion,
 * interaction and offer only an empty root is laid out here, and the window gets the template of
 * the view beside it. The stick and the low health vignette keep canvases of their own under the
 * world's overlays, and are not wired to the HudWindow.
 */
#include "content/ui/HudLayout.h"

#include "combat/units/JoystickPositionBaheviour.h"
#include "content/ui/ComboButtons.h"
#include "content/ui/HudRegions.h"
#include "content/ui/HudWidgets.h"
#include "content/ui/QuestLogLayout.h"
#include "content/ui/kit/Kit.h"
#include "content/ui/kit/ScrollGrids.h"
#include "engine/render/Texture.h"
#include "ui/hud/hud/HudWindow.h"
#include "ui/hud/hud/LowHpOverlay.h"

namespace Vardello::Content {

using namespace Kit;
using UI::HudWindow;

namespace {

/// Lays a part of the HUD below the world's overlays, whose own buttons must take a touch first.
Node UnderOverlays(Node node)
{
    node.Add<Canvas>(CanvasMode::Screen, Order::WorldOverlay - 10).overrideSorting = true;
    return node;
}

void AddLowHpOverlay(SceneObject& root)
{
    // Cubing the distances gives a rounded square instead of a circle, so the red follows the
    // screen's edges. It begins at a reach of 0.62. The middle of an edge has a reach of 1, which
    // makes (1 - 0.62) / 0.68 = 0.56 and an alpha of about 0.59; a corner has the cube root of 2,
    // 1.26, and is almost opaque.
    const auto vignette = Texture::Paint({64, 64}, [](Vec2 uv) {
        const Vec2 fromMiddle = glm::abs(uv * 2.f - 1.f);
        const float reach = std::cbrt(std::pow(fromMiddle.x, 3.f) + std::pow(fromMiddle.y, 3.f));
        return Color::Hex(0xE3102B, SmoothStep(0, 1, InverseLerp(0.62f, 1.3f, reach)));
    });
    Node overlay = UnderOverlays(AddNode(root, "LowHp").Stretch());
    overlay.Object().SetAsFirstSibling();
    AddImage(overlay, "Vignette", Sprite(vignette)).Stretch();
    overlay.Add<UI::LowHpOverlay>();
}

/// The first slot lies under the right thumb, and the others on the arc that the thumb sweeps.
void AddActionButtons(Node screen, HudWindow& hud)
{
    constexpr Vec2 Thumb{-190, 210};
    constexpr float Reach = 292;
    const auto addRoot = [&screen](std::string name, float size, Vec2 place) {
        return AddNode(screen, std::move(name)).Size(size).CenterAt(Align::LowerRight, place.x, place.y);
    };

    // A near miss must not fetch the stick.
    AddNode(screen, "ThumbRest").Size(500).At(Align::LowerRight).BlockTouches();
    hud.slots.roots[0] = addRoot("Slot0", 280, Thumb);
    for (int index = 1; index < hud.slots.Count; ++index) {
        // Slots go clockwise from the lower left in steps of 38 degrees. Slot 1 is at 194 degrees,
        // which puts it 283 left of and 71 below the thumb, at about {-473, 139}; slot 2 is at 156
        // degrees, at about {-457, 329}. More slots carry on over the top, so a change of Count
        // needs a look at where the last one lands.
        const float angle = (232 - 38.f * index) * DegToRad;
        hud.slots.roots[index] =
            addRoot(fmt::format("Slot{}", index), 172, Thumb + Vec2(std::cos(angle), std::sin(angle)) * Reach);
    }
    hud.slots.slotViewPrefab = ComboSlotViewTemplate();
    hud.slots.emptySlotViewPrefab = ComboEmptySlotViewTemplate();

    hud.healthPotionRoot = addRoot("Potion", 150, {-112, 712});
    hud.healthPotionViewPrefab = HealthPotionViewTemplate();
    hud.interactionSlotRoot = addRoot("Interaction", 190, {-330, 706});
    hud.interactionSlotViewPrefab = InteractionSlotViewTemplate();
}

Node AddMenuButton(Node menu, const char* name, const char* icon, const char* captionKey, const Tone& tone)
{
    Node button = AddIconButton(menu, name, icon, tone, 128);
    // The icon moves up by 14 to make room for the caption, which is centred 6 above the button's
    // lower edge and so hangs over it.
    button["Icon"].At(Align::MiddleCenter, 0, 14);
    AddLabel(button, Loc(captionKey), Type::Outlined(30)).MaxWidth(160).CenterAt(Align::LowerCenter, 0, 6);
    return button;
}

void AddMenu(Node screen, HudWindow& hud)
{
    Node menu = AddColumn(screen, 34).Named("Menu");
    // The column starts 26 + 290 + 50 = 366 below the top, so it moves along when the minimap's
    // size or margin changes.
    menu.At(Align::UpperRight, -Space::Margin, -(HudRegions::MinimapMargin + HudRegions::MinimapSize + 50));
    Node hero = AddMenuButton(menu, "Hero", "ui_combos", "HUD_HERO", Tones::Blue);
    hud.inventoryBtn = hero;
    hud.notifyInventoryView = AddNotifyDot(hero);
    hud.questsBtn = AddMenuButton(menu, "Quests", "ui_quests", "HUD_QUESTS", Tones::Purple);
    Node shop = AddMenuButton(menu, "Shop", "hud_shop", "HUD_SHOP", Tones::Gold);
    hud.shopBtn = shop;
    hud.notifyShopView = AddNotifyDot(shop);
    hud.upgradesBtn = AddMenuButton(menu, "Upgrades", "ui_up", "HUD_UPGRADES", Tones::Teal);

    hud.settingsBtn = AddIconButton(screen, "Settings", "ui_settings", Tones::Slate, 104).At(Align::UpperLeft, 28, -30);
    hud.cheatsBtn = AddIconButton(screen, "Cheats", "hud_cheats", Tones::Grey, 104).At(Align::MiddleLeft, 28, -200);
}

void AddQuestTracker(Node screen, HudWindow& hud)
{
    constexpr int Rows = 3;
    constexpr Vec2 Row = HudRegions::QuestRowSize;
    auto& grid = AddScrollGrid<VerticalGridScroll>(screen, "QuestTracker", QuestInfoHudViewTemplate(), Space::Tight);
    // Only its rows take touches; what lies in the empty room below them stays within reach.
    Node(grid.Object())
        .BlockTouches(false)
        .Size(Row.x, Rows * (Row.y + Space::Tight))
        .At(Align::UpperLeft, Space::Margin, -HudRegions::QuestsTop);
    hud.questInfoGrid = grid;
}

} // namespace

// It rests under the left thumb, and comes to any finger that lands on the world.
void AddStick(Node screen)
{
    constexpr float Size = 300;
    Node area = UnderOverlays(AddNode(screen, "StickArea").Stretch()).BlockTouches();

    Box dish = Looks::Glass(Box::Round);
    dish.top = dish.bottom = Palette::Ink.WithAlpha(0.3f);
    dish.outline = 6;
    dish.outlineColor = Palette::Light.WithAlpha(0.5f);
    Node stick = AddImage(area, "Stick", dish).Size(Size).CenterAt(Align::LowerLeft, 240, 280).Alpha(1);
    for (float angle : {0.f, 90.f, 180.f, 270.f}) {
        // The arrows stand 38 inside the dish's rim, at 150 - 38 = 112 from its middle: {112, 0}
        // for 0 degrees, {0, 112} for 90.
        const Vec2 place = Vec2(std::cos(angle * DegToRad), std::sin(angle * DegToRad)) * (Size / 2 - 38);
        AddIcon(stick, "hud_stick_arrow", 52).At(Align::MiddleCenter, place.x, place.y).Rotate(angle);
    }
    const Tone pearl{Palette::Light, Color::Hex(0xCBD7FF), Color::Hex(0x8594D1)};
    auto& knob = AddImage(stick, "Knob", Looks::Raised(pearl, Box::Round)).Size(136).Add<Input::ScreenStick>();
    knob.movementRange = 100;

    auto& behaviour = area.Add<Input::JoystickPositionBaheviour>();
    behaviour.mode = Input::JoystickMode::ShowAlwaysWithDynamic;
    // The same node serves as joystick and as canvas group. The knob is its child, so moving or
    // fading the dish takes the knob along.
    behaviour.joystick = stick;
    behaviour.joystickCanvasGroup = stick;
    behaviour.screenStick = knob;
}

Template HudWindowTemplate()
{
    return Template("HudWindow", [](SceneObject& root) {
        Node screen = MakeScreen(root, Order::Hud);
        auto& hud = root.Add<HudWindow>();
        AddLowHpOverlay(root);
        AddStick(screen);
        AddQuestTracker(screen, hud);
        AddMenu(screen, hud);
        AddActionButtons(screen, hud);
        // The offer must start below the tracker. Three quest rows of 124 from 160 down reach 532,
        // which leaves 88 for the gaps between them before the offer's top at 620.
        hud.rewardedAdRoot = AddNode(screen, "Offer").Size(190, 230).At(Align::UpperLeft, Space::Margin, -620);
        hud.rewardedAdViewPrefab = RewardedAdViewTemplate();
    });
}

} // namespace Vardello::Content
