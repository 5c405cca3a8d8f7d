/*
 * Builds the minimap window, the frame it shares with other callers, and the settings of the map
 * for a scene. A clipping viewport inside the frame holds the map, which is larger than its
 * opening; controls that must not be cut off hang on the frame instead. The zoom button's
 * animation resizes the frame between a compact square and a wide panel. MakeMinimapConfig stands
 * apart from the window and gives the bounds, picture and zooms for the kind of level.
 */
#include "content/ui/MinimapLayout.h"

#include "content/scenes/Arena.h"
#include "content/town/Town.h"
#include "content/ui/HudRegions.h"
#include "content/ui/UnitBars.h"
#include "content/ui/kit/Kit.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/SequencePlayer.h"
#include "engine/ui/UiMaterial.h"
#include "ui/hud/overlays/EnemyDefenseViews.h"
#include "ui/screens/minimap/MinimapDragHandler.h"
#include "ui/screens/minimap/MinimapWindow.h"

namespace Vardello::Content {

using namespace Kit;
using namespace UI::Minimap;
using HudRegions::MinimapMargin;
using HudRegions::MinimapSize;

namespace {

/// The side of the whole map at a zoom of 1.
constexpr float MapSide = 1000;
constexpr float FrameRadius = 44;
constexpr float FrameWidth = 12;
/// Expanded, it spans the screen between the header and the player.
constexpr Vec2 ExpandedSize{1080 - 2 * MinimapMargin, 680};
constexpr float ExpandedTop = 150;

/// Night blue, with faint stripes.
constexpr const char* FogShader = R"(
uniform sampler2D _FogMask;
uniform vec4 _PlayerUV;
uniform float _RevealRadius;

vec4 Shade(vec2 uv)
{
    float near = 1.0 - smoothstep(0.6 * _RevealRadius, _RevealRadius, distance(uv, _PlayerUV.xy));
    float seen = max(texture(_FogMask, uv).a, near);
    float stripe = smoothstep(0.4, 0.6, abs(fract((uv.x - uv.y) * 36.0) * 2.0 - 1.0));
    return vec4(mix(vec3(0.13, 0.14, 0.36), vec3(0.15, 0.17, 0.41), stripe), 1.0 - smoothstep(0.0, 0.8, seen));
}
)";

void BuildItemView(SceneObject& root)
{
    constexpr float IconSize = 34;
    Node content = AddNode(root, "Content").Size(IconSize);
    auto& view = root.Add<MinimapItemView>();
    view.content = content;
    view.icon = AddIcon(content, {}, IconSize);
    // A ring 5 wide, stretched 5 beyond the icon, goes around it and not over it: 34 + 2 * 5 = 44
    // across.
    view.progressRing = AddRadialFill(content, "Progress", Looks::Ring(Kit::Palette::Gold, 5)).Stretch(-5);
}

void AddMap(MinimapWindow& window, Node viewport)
{
    // The order of the children is the order of drawing: picture, icons, fog, then the icons above
    // the fog. Icons in the first root vanish under unexplored ground, those in the second stay
    // visible.
    Node map = AddNode(viewport, "Map").Size(MapSide);
    window.minimapContainer = map;
    window.backgroundImage = AddImage(map, "Picture", Looks::Flat(Tones::Night.dark)).Stretch();
    window.icons.iconsRoot = AddNode(map, "Icons").Stretch();
    window.fogLayer = AddIcon(map, {}, MapSide).Named("Fog");
    // The shader is opaque where nothing has been seen and clear once the seen share reaches 0.8.
    // Around the player it is clear up to 0.6 of the reveal radius; at 0.8 of it the share is 0.5,
    // which leaves the fog an alpha of about 0.32 on ground not yet in the mask.
    window.fogLayer->SetMaterial(std::make_shared<UiMaterial>(FogShader));
    window.icons.iconsAboveFogRoot = AddNode(map, "IconsAboveFog").Stretch();
    window.icons.itemViewTemplate = Template("MinimapItemView", BuildItemView);
    // The camera looks north, so that up on the stick is up on the map.
    window.mapRotationZ = 0;
}

void AddZoomButton(MinimapWindow& window, Node frame)
{
    // Centred 30 inside the corner with a size of 120, the button sticks out by 30, so it belongs
    // to the frame; the viewport would clip it.
    Node button = AddRoundButton(frame, "Zoom", "ui_expand", Tones::Secondary, 120).CenterAt(Align::LowerLeft, 30, 30);
    window.zoomButton = button;
    window.zoomButtonIcon = button["Icon"];
    window.zoomIconCompact = Icons::Get("ui_expand");
    window.zoomIconExpanded = Icons::Get("ui_collapse");
    // The expanded icon takes its place and height from the compact one, so only the sprite
    // changes.
    window.zoomIconExpandedPosY = button["Icon"].Rt().AnchoredPosition().y;
    window.zoomIconExpandedHeight = button["Icon"].Rt().Size().y;

    window.expandAnimation = frame.Add<SequencePlayer>();
    window.expandAnimation->clock = Clock::Unscaled;
    // At a share of 0 the frame is 290 square at {-26, -26}, at 1 it is 1028 by 680 at {-26,
    // -150}, and halfway 659 by 485 at {-26, -88}. Its right edge stays put while it grows to the
    // left and down. The step outlives this call, so it keeps a Ref to the rect.
    const auto expand = [rect = Ref<RectTransform>(frame.Rt())](float share) {
        rect->SetSizeDelta(Lerp(Vec2(MinimapSize), ExpandedSize, share));
        rect->SetAnchoredPosition({-MinimapMargin, -Lerp(MinimapMargin, ExpandedTop, share)});
    };
    window.expandAnimation->steps = {SequenceStep::Drive(0.25f, Ease::InOutCubic, expand)};
}

} // namespace

Template MinimapWindowTemplate()
{
    return Template("MinimapWindow", [](SceneObject& root) {
        const auto [frame, viewport] = AddMinimapFrame(MakeScreen(root, Order::Hud + 20));
        // The same place as at a share of 0 in the expand step, so the animation starts without a
        // jump.
        frame.At(Align::UpperRight, -MinimapMargin, -MinimapMargin);
        auto& window = root.Add<MinimapWindow>();
        window.dragHandler = viewport.Add<MinimapDragHandler>();
        AddMap(window, viewport);
        window.defenseContainer = AddDefenseStrip(frame, 54).At(Align::LowerRight, -4, -10);
        AddZoomButton(window, frame);
    });
}

MinimapFrame AddMinimapFrame(Node screen)
{
    Box look = Looks::Card();
    look.radius = FrameRadius;
    look.depth = 0;
    Node frame = AddImage(screen, "Minimap", look).Size(MinimapSize).BlockTouches();
    Node viewport = AddNode(frame, "Viewport").Stretch(FrameWidth).Clip(FrameRadius - FrameWidth).BlockTouches();
    // With an inset of 11 and a radius of 33 the rim begins one unit outside the viewport, whose
    // inset is 12 and radius 32, and so covers its clipped edge.
    AddImage(frame, "Rim", Looks::Ring(Kit::Palette::Ink, 4, FrameRadius - FrameWidth + 1)).Stretch(FrameWidth - 1);
    return {frame, viewport};
}

std::shared_ptr<MinimapConfig> MakeMinimapConfig(Level::Kind kind)
{
    auto config = std::make_shared<MinimapConfig>();
    MinimapSceneEntry& map = config->EnsureEntry(Scenes::CurrentName());
    // At 1.25 the map is 1250 across and the compact opening of 290 - 24 = 266 shows about a fifth
    // of it. At 1.1 it is 1100, and the expanded opening, 1004 wide, shows most of its width.
    map.compactZoom = 1.25f;
    map.expandedZoom = 1.1f;
    if (kind == Level::Kind::Town) {
        map.worldBounds = Town::Get().Bounds();
        map.mapSprite = Sprite(Town::Get().DrawMap());
    } else {
        map.worldBounds = Rect::FromMinMax(Vec2(-ArenaHalfSize), Vec2(ArenaHalfSize));
        map.mapSprite = Looks::Flat(Tones::Grey.dark);
        map.enableFogOfWar = false;
    }
    return config;
}

} // namespace Vardello::Content
