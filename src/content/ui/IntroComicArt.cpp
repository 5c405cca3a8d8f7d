/*
 * Builds the intro's three comic panels as small 3D scenes, stacked on one page and drawn by a
 * single orthographic camera into the texture "intro". A panel is a skyline of flat layers with
 * frozen fighters in front of it. PanelFoot is the one source of the layout: AddSet places the
 * panels by it and PanelUv cuts them out of the texture by it, so the two stay in step. Nothing is
 * drawn until a caller activates the set that AddSet returns.
 */
#include "content/ui/IntroComicArt.h"

#include "content/fighters/FighterAnimation.h"
#include "content/fighters/FighterModel.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"

namespace Vardello::Content::IntroComicArt {

namespace {

constexpr Vec3 SetPosition{300, -400, 0};
/// In metres; the page has the proportions of the canvas.
constexpr Vec2 PageSize{5.4f, 9.6f};
constexpr Vec2 PanelSize{5.1f, 2.72f};
constexpr float Gutter = 0.15f;
constexpr float PixelsPerMetre = 240;
constexpr float StreetHeight = 0.3f;

/// The middle of a panel's lower edge, from the middle of the page.
Vec3 PanelFoot(int panel)
{
    // Each panel takes 2.72 + 0.15 = 2.87 from the top edge at 4.8, which puts the feet at 1.93,
    // -0.94 and -3.81. The gutter lies above a panel, so the first has one over it too, and 0.99
    // stays black below the last.
    return {0, PageSize.y / 2 - static_cast<float>(panel + 1) * (PanelSize.y + Gutter), 0};
}

/// A sky, a sun or moon, a row of houses with some windows lit, and the street.
void AddSkyline(SceneObject& panel, Color horizon, Color zenith, Color light, Vec2 sun)
{
    constexpr float Heights[] = {1.5f, 1.1f, 1.85f, 0.9f, 1.3f, 1.0f, 1.7f};
    constexpr float Width = PanelSize.x / std::size(Heights);
    const Color wall = Lerp(zenith, Color::Hex(0x171339), 0.45f);

    MeshBuilder mesh;
    // Depth alone orders the layers, since the camera looks along z from -6: sky at 5, sun at 4.8,
    // houses at 4.5, windows at 4.4, street at 4 and the actors at 0.
    mesh.Paint(horizon, zenith).Panel({0, PanelSize.y / 2, 5}, PanelSize);
    mesh.Paint(light).Push(Vec3(sun, 4.8f), Euler(-90, 0, 0)).Disc({}, 0.42f, 32).Pop();
    for (int house = 0; house < std::ssize(Heights); ++house) {
        const float x = (static_cast<float>(house) + 0.5f) * Width - PanelSize.x / 2;
        const float height = Heights[house];
        mesh.Paint(Lerp(wall, horizon, 0.35f), wall).Panel({x, height / 2, 4.5f}, {Width - 0.05f, height});
        mesh.Paint(Lerp(wall, light, 0.7f));
        // Two windows make a row, so window / 2 is the row from the top, and rows stop while their
        // middles are still more than 0.38 up, clear of the street. The remainder test scatters
        // the lit ones the same way on every run. House 1, 1.1 high, has two rows: windows 0 and 1
        // give 3 and 1 and are lit, windows 2 and 3 give 6 and 4 and are left out.
        for (int window = 0; 0.3f * static_cast<float>(window / 2) < height - 0.6f; ++window)
            if ((window * 5 + house * 3) % 7 < 4)
                mesh.Panel(
                    {x + (window % 2 ? 0.15f : -0.15f), height - 0.22f - 0.3f * static_cast<float>(window / 2), 4.4f},
                    {0.14f, 0.17f});
    }
    mesh.Paint(wall.Shaded(0.7f), wall).Panel({0, StreetHeight / 2, 4}, {PanelSize.x, StreetHeight});
    panel.AddChild("Skyline").Add<MeshRenderer>(mesh.Build(), Materials::Unlit());
}

struct Actor {
    const char* look;
    float x;
    /// 180 faces the reader.
    float heading;
    /// It stands still at a share of this state of the fighters' controller.
    const char* state;
    float moment = 0;
    // Added to the middle of the street, 0.15 above the panel's foot: the kicker's -0.05 puts him
    // at 0.1, the falling punk's 0.3 at 0.45.
    float lift = 0;
};

void AddActors(SceneObject& panel, std::initializer_list<Actor> actors)
{
    for (const Actor& actor : actors) {
        SceneObject& spot = panel.AddChild(actor.look, {actor.x, StreetHeight / 2 + actor.lift, 0});
        spot.SetLocalRotation(Euler(0, actor.heading, 0));
        Animator& animator = AddFighterModel(spot, actor.look).animator;
        // The state and its moment are set first, then a speed of 0 holds the fighter in that
        // pose.
        animator.Play(actor.state, 0, actor.moment);
        animator.speed = 0;
    }
}

void AddPunchingBag(SceneObject& panel)
{
    MeshBuilder bag;
    bag.Paint(Color::Hex(0xB9C3E0)).Cylinder({0, -0.8f, 0}, {}, 0.025f);
    bag.Paint(Color::Hex(0xC21F3A), Color::Hex(0xFF5A52)).Capsule({0, -1.75f, 0}, {0, -1, 0}, 0.3f, 14);
    bag.Paint(Colors::White).Cylinder({0, -1.45f, 0}, {0, -1.3f, 0}, 0.31f, 14);
    // The mesh hangs down from its origin, so turning the hook swings the whole bag about its
    // upper end: 16 degrees carry it to the right, away from the player on its left.
    SceneObject& hook = panel.AddChild("PunchingBag", {0.35f, PanelSize.y - 0.02f, 0});
    hook.SetLocalRotation(Euler(0, 0, 16));
    hook.Add<MeshRenderer>(bag.Build());
}

} // namespace

std::shared_ptr<Texture> Page()
{
    // 5.4 by 9.6 metres at 240 pixels each make 1296 by 2304.
    return Resources::FindOrMake<Texture>("intro", [] { return Texture::RenderTarget(PageSize * PixelsPerMetre); });
}

Rect PanelUv(int panel)
{
    // Adding 0.5 moves the origin from the page's middle to its corner. Panel 0 has its lower left
    // corner at about {0.028, 0.701} and ends at 0.984 in height.
    const Vec2 corner = (Vec2(PanelFoot(panel)) - Vec2(PanelSize.x / 2, 0)) / PageSize + 0.5f;
    return Rect::FromMinMax(corner, corner + PanelSize / PageSize);
}

SceneObject& AddSet(SceneObject& scene)
{
    SceneObject& set = SceneObject::CreateInactive("IntroSet", &scene);
    set.SetLocalPosition(SetPosition);

    SceneObject& threat = set.AddChild("Threat", PanelFoot(0));
    AddSkyline(threat, Color::Hex(0xF0507A), Color::Hex(0x4B2A9A), Color::Hex(0xFFE9B8), {0.2f, 2.1f});
    AddActors(threat, {{"tim", -1.9f, 125, "Shrug", 0.5f},
                       {"enemy_punk", -0.45f, 235, "Point", 0.5f},
                       {"enemy_strong_1", 1.05f, 215, "Roar", 0.5f}});

    SceneObject& training = set.AddChild("Training", PanelFoot(1));
    AddSkyline(training, Color::Hex(0xFFE3A0), Color::Hex(0x3FA7F5), Color::Hex(0xFFFBE0), {-1.9f, 2.05f});
    AddPunchingBag(training);
    AddActors(training, {{"player", -0.55f, 110, "Cross", StrikeHitPoint}, {"leo", 1.85f, 220, "Wave", 0.4f}});

    SceneObject& fight = set.AddChild("Fight", PanelFoot(2));
    AddSkyline(fight, Color::Hex(0xFFC23A), Color::Hex(0xE8383F), Color::Hex(0xFFF3B0), {-0.1f, 1.9f});
    AddActors(fight, {{"player", -0.75f, 105, "FlyingKick", StrikeHitPoint, -0.05f},
                      {"enemy_punk", 0.75f, 250, "Knockdown", 0.2f, 0.3f},
                      {"enemy_girl", 2, 230, "Shrug", 0.5f}});

    auto& camera = set.AddChild("Camera", {0, 0, -6}).Add<Camera>();
    camera.orthographic = true;
    // This is half the height in view, 4.8 up and 4.8 down; the texture's proportions then give
    // the page's width of 5.4.
    camera.orthographicSize = PageSize.y / 2;
    // The sky is the farthest layer, 5 + 6 = 11 from the camera, so it must stay below this.
    camera.farPlane = 12;
    camera.background = Colors::Black;
    camera.lighting = Lighting{.sunDirection{0.35f, -0.45f, 0.82f}};
    camera.target = Page();
    return set;
}

} // namespace Vardello::Content::IntroComicArt
