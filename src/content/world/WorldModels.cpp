/*
 * Builds the meshes of the world's props from simple solids: campfire, lamp, gong, road block,
 * barrier, door and portal. Models of one fixed shape go through Shared, which keeps them under a
 * name, while those that depend on a width, colour or index are built anew on each call. The
 * builder works as a chain: Push and Pop nest transforms and have to balance, and Paint and Glow
 * carry on to the parts added after them. Sizes are matched between models, so the door's bars fit
 * its frame and the portal's slices fill its ring.
 */
#include "content/world/WorldModels.h"

#include "engine/render/MeshBuilder.h"
#include "engine/scene/Resources.h"

#include <cmath>

namespace Vardello::Content::WorldModels {

namespace {

constexpr Color Iron = Color::Hex(0x34365A);
constexpr Color Steel = Color::Hex(0x9AA3C4);
constexpr Color Stone = Color::Hex(0xB9B2CC);
constexpr Color DarkStone = Color::Hex(0x756E94);
constexpr Color Wood = Color::Hex(0x9A5C32);
constexpr Color CutWood = Color::Hex(0xE8B877);
constexpr Color Lacquer = Color::Hex(0xE0403A);
constexpr Color Gold = Color::Hex(0xFFD23F);
constexpr Color Bronze = Color::Hex(0xE8921C);
constexpr Color Cream = Color::Hex(0xFFF4DE);
constexpr Color Jade = Color::Hex(0x1FA59A);
constexpr Color Violet = Color::Hex(0x7A3DF0);

/// Stands what is built lying flat upright, with its top towards the camera.
Quat Upright()
{
    // Turns +y to -z and +z to +y, so what was drawn further along z ends up higher.
    return Euler(-90, 0, 0);
}

// The name is the key, so no two models may use the same one. The builder is a plain function
// pointer, which a capturing lambda cannot become; a model with parameters therefore cannot come
// through here.
MeshPtr Shared(std::string_view name, void (*build)(MeshBuilder&))
{
    return Resources::FindOrMake<Mesh>(name, [build] {
        MeshBuilder mesh;
        build(mesh);
        return mesh.Build();
    });
}

/// On the plate that faces -z at the origin.
void AddKeyhole(MeshBuilder& mesh, float size)
{
    // Glow is set to 0 because the padlock around it glows. The slot below the disc flares from
    // 0.16 wide at its top to 0.44 at its foot, before scaling.
    mesh.Push({}, Upright(), Vec3(size)).Paint(Iron).Glow(0).Disc({0, 0, 0.2f}, 0.26f, 10);
    mesh.Quad({-0.22f, 0, -0.5f}, {-0.08f, 0, 0.1f}, {0.08f, 0, 0.1f}, {0.22f, 0, -0.5f}).Pop();
}

/// A tiled roof with its ridge along x.
void AddRoof(MeshBuilder& mesh, float height, float width, float depth)
{
    // The prism's ridge runs along its own z, so it is turned a quarter and takes the width as its
    // length. A depth of 0.5 makes the roof 0.2 high, with the gold beam centred on the ridge and
    // sticking out 0.08 at both ends.
    mesh.Push({0, height, 0}, Euler(0, 90, 0));
    mesh.Paint(Jade.Shaded(0.75f), Jade).Prism({0, depth * 0.2f, 0}, {depth, depth * 0.4f, width}).Pop();
    mesh.Paint(Gold).Box({0, height + depth * 0.4f, 0}, {width + 0.16f, 0.1f, 0.12f});
}

} // namespace

MeshPtr Campfire()
{
    return Shared("Campfire", [](MeshBuilder& mesh) {
        // At 0.035 it lies under the ground clearance of DrawnFootprint, so an unscaled campfire's
        // ash does not count towards its footprint.
        mesh.Faceted().Paint(Color::Hex(0x3A2A33)).Disc({0, 0.035f, 0}, 0.8f, 9);
        for (int i = 0; i < 9; ++i) {
            // Nine stones 40 degrees apart close the circle, and the remainder varies them: sizes
            // run 0.24, 0.30, 0.27 and repeat.
            const float size = 0.24f + 0.03f * (i * 2 % 3);
            mesh.Push({}, Euler(0, i * 40.f, 0)).Paint(DarkStone, Stone.Shaded(0.8f + 0.1f * (i % 3)));
            mesh.Dome({0, 0, 0.82f}, {size * 1.25f, size, size}, 5).Pop();
        }
        for (int i = 0; i < 5; ++i) {
            // Five logs 72 degrees apart lean inwards, from 0.58 out near the ground to 0.06 from
            // the middle at a height of 0.55.
            mesh.Push({}, Euler(0, 15 + i * 72.f, 0)).Paint(Wood, Wood.Shaded(0.45f));
            mesh.Cylinder({0, 0.1f, 0.58f}, {0, 0.55f, 0.06f}, 0.1f, 5).Pop();
        }
        mesh.Glow(1).Paint(Color::Hex(0xFF7A1E), Gold).Cone({0, 0.04f, 0}, {0, 0.75f, 0}, 0.36f, 6);
    });
}

MeshPtr StreetLamp()
{
    return Shared("StreetLamp", [](MeshBuilder& mesh) {
        mesh.Faceted().Paint(Iron).TaperedCylinder({}, {0, 0.6f, 0}, 0.2f, 0.11f, 6);
        // Everything above the foot is measured from LanternHeight. The light starts 0.3 below it
        // and is 0.55 tall, so it ends exactly where the cap begins, and the pole reaches 0.05
        // into it.
        mesh.Cylinder({0, 0.6f, 0}, {0, LanternHeight - 0.25f, 0}, 0.06f, 5);
        mesh.Block({0, LanternHeight + 0.25f, 0}, {0.52f, 0.2f, 0.52f}, Vec2(0.15f));
        mesh.Glow(1).Paint(Colors::White).Block({0, LanternHeight - 0.3f, 0}, {0.3f, 0.55f, 0.3f}, Vec2(1.55f));
    });
}

MeshPtr Gong()
{
    return Shared("Gong", [](MeshBuilder& mesh) {
        for (const float side : {-0.8f, 0.8f}) {
            mesh.Paint(DarkStone, Stone).Block({side, 0, 0}, {0.4f, 0.25f, 0.6f}, Vec2(0.8f));
            mesh.Paint(Lacquer.Shaded(0.7f), Lacquer).Block({side, 0.25f, 0}, {0.17f, 1.85f, 0.17f});
            mesh.Paint(Cream).Cylinder({side * 0.3f, 1.55f, 0}, {side * 0.45f, 2, 0}, 0.025f, 4);
        }
        // Its top is at 2.1, which is the height at which the roof is set.
        mesh.Paint(Lacquer).Box({0, 2.03f, 0}, {2, 0.14f, 0.2f});
        AddRoof(mesh, 2.1f, 2.15f, 0.5f);
        // It leans back a little, so that the raised camera sees its face.
        mesh.Push({0, 1.1f, 0}, Euler(-72, 0, 0)).Glow(0.35f);
        mesh.Paint(Bronze).Cylinder({0, -0.04f, 0}, {0, 0.04f, 0}, 0.6f, 14);
        // The ring lies 0.01 in front of the plate's face, so the two surfaces do not flicker
        // through each other.
        mesh.Paint(Gold).Ring({0, 0.05f, 0}, 0.34f, 0.52f, 14).Dome({0, 0.04f, 0}, {0.2f, 0.13f, 0.2f}, 8).Pop();
    });
}

MeshPtr RoadBlock(float width, Color color)
{
    MeshBuilder mesh;
    mesh.Paint(DarkStone, Stone).Block({}, {width - 0.08f, 0.55f, 0.8f}, {0.97f, 0.55f});
    for (const float side : {-0.32f, 0.32f})
        mesh.Paint(Iron).Block({side * width, 0.55f, 0}, {0.1f, 1.05f, 0.1f});
    // The 2 subtracted below centres exactly five stripes and has to change with this count. A
    // width of 4.1 gives stripes of 0.8 centred from -1.6 to 1.6, and the odd count puts the given
    // colour at both ends.
    constexpr int stripes = 5;
    const float stripe = (width - 0.1f) / stripes;
    for (int i = 0; i < stripes; ++i)
        mesh.Glow(0.3f).Paint(i % 2 == 0 ? color : Cream).Box({(i - 2) * stripe, 1.15f, 0}, {stripe, 0.5f, 0.16f});
    for (const float side : {-0.32f, 0.32f})
        mesh.Glow(1).Paint(Bronze, Gold).Sphere({side * width, 1.68f, 0}, 0.13f, 6);
    return mesh.Build();
}

MeshPtr BarrierField(float width, Color color)
{
    MeshBuilder mesh;
    // The panel is centred at 1.5 and so stands on the ground; the bright lines sit 0.01 nearer
    // the camera so that they show on it.
    mesh.Paint(color.WithAlpha(0.6f), color.WithAlpha(0.12f)).Panel({0, 1.5f, 0}, {width, 3});
    for (const float height : {2.f, 2.5f, 3.f})
        mesh.Paint(Lerp(color, Colors::White, 0.45f)).Panel({0, height, -0.01f}, {width, 0.07f});
    return mesh.Build();
}

MeshPtr BarrierPost(Color color)
{
    MeshBuilder mesh;
    // The parts stack by their heights: base to 0.5, post to 3.1, cap to 3.24. The ball's
    // underside is at 3.22, slightly sunk into the cap.
    mesh.Paint(DarkStone, Stone).Block({}, {0.85f, 0.5f, 0.95f}, Vec2(0.85f));
    mesh.Paint(Iron, Iron.Shaded(1.6f)).Block({0, 0.5f, 0}, {0.5f, 2.6f, 0.5f}, Vec2(0.8f));
    mesh.Paint(Steel).Block({0, 3.1f, 0}, {0.6f, 0.14f, 0.6f});
    mesh.Faceted().Glow(1).Paint(color, Lerp(color, Colors::White, 0.6f)).Sphere({0, 3.5f, 0}, 0.28f, 6);
    return mesh.Build();
}

MeshPtr Padlock()
{
    return Shared("Padlock", [](MeshBuilder& mesh) {
        mesh.Glow(0.45f).Push({0, 0.38f, 0}, Upright()).Paint(Steel.Shaded(1.3f));
        // Centred about level with the top of the body, which hides the lower half of the ring and
        // leaves a shackle.
        mesh.Torus({}, 0.3f, 0.085f, 10, 4).Pop();
        mesh.Paint(Bronze, Gold).BevelledBox({}, {0.95f, 0.75f, 0.32f}, 0.08f);
        // The body's face is at -0.16, so the keyhole floats 0.01 before it. AddKeyhole pops only
        // its own transform; the Pop after it undoes the Push made here.
        AddKeyhole(mesh.Push({0, 0, -0.17f}), 0.45f);
        mesh.Pop();
    });
}

MeshPtr DoorFrame(float width)
{
    MeshBuilder mesh;
    for (const float side : {-1.f, 1.f}) {
        const float x = side * (width / 2 - 0.22f);
        mesh.Paint(DarkStone, Stone).Block({x, 0, 0}, {0.56f, 0.6f, 0.7f}, Vec2(0.85f));
        mesh.Paint(Lacquer.Shaded(0.7f), Lacquer).Block({x, 0.6f, 0}, {0.34f, 2.4f, 0.34f});
    }
    mesh.Paint(Lacquer).Box({0, 2.9f, 0}, {width, 0.22f, 0.26f});
    AddRoof(mesh, 3, width + 0.5f, 0.8f);
    return mesh.Build();
}

MeshPtr DoorBars(float width)
{
    MeshBuilder mesh;
    // The gap between the frame's posts is the width less 0.78, so the bars clear them by 0.01 on
    // either side.
    const float span = width - 0.8f;
    // About one bar every 0.36, and two at the least. A width of 3 gives a span of 2.2 and six
    // bars, each in the middle of its share, the first at about -0.92.
    const int bars = std::max(2, RoundToInt(span / 0.36f));
    for (int i = 0; i < bars; ++i)
        mesh.Paint(Iron, Steel).Block({span * ((i + 0.5f) / bars - 0.5f), 0, 0}, {0.1f, 2.8f, 0.1f});
    for (const float height : {0.45f, 2.1f})
        mesh.Paint(Iron).Box({0, height, 0}, {span, 0.16f, 0.16f});
    // One lock for each side of the door. The turn is pushed first, so that the offset of -0.16
    // points outwards on both, and each of the two Pushes has its Pop.
    for (const float yaw : {0.f, 180.f})
        mesh.Push({}, Euler(0, yaw, 0)).Push({0, 1.15f, -0.16f}, {}, Vec3(0.85f)).Add(*Padlock()).Pop().Pop();
    return mesh.Build();
}

MeshPtr PortalFrame()
{
    return Shared("PortalFrame", [](MeshBuilder& mesh) {
        mesh.Paint(DarkStone, Stone).Block({}, {6, 0.22f, 2}, {0.98f, 0.94f});
        mesh.Block({0, 0.22f, 0}, {4.8f, 0.22f, 1.4f}, {0.98f, 0.92f});
        for (const float side : {-1.f, 1.f})
            mesh.Paint(Iron, DarkStone).Block({side * 1.75f, 0.44f, 0}, {1.1f, 0.9f, 1}, Vec2(0.7f));

        constexpr int stones = 16;
        for (int i = 0; i < stones; ++i) {
            mesh.Push(PortalCenter, Euler(0, 0, i * 360.f / stones));
            const bool isKeystone = i % 2 == 0;
            // Clears the glow that the lit stone before it has set. The sixteen stones stand 22.5
            // degrees apart, and every second one carries a light 0.01 in front of its face.
            mesh.Glow(0).Paint(isKeystone ? Stone : DarkStone.Shaded(1.2f));
            mesh.Box({0, PortalRadius, 0}, {0.95f, isKeystone ? 0.62f : 0.5f, isKeystone ? 0.75f : 0.6f});
            if (!isKeystone)
                mesh.Glow(1).Paint(Color::Hex(0x6FE3FF)).Panel({0, PortalRadius, -0.31f}, {0.4f, 0.12f});
            mesh.Pop();
        }
        // Set back by 0.08, so that slices placed at the portal's centre are drawn in front of
        // this dark backing.
        mesh.Push(PortalCenter + Vec3(0, 0, 0.08f), Upright()).Glow(1).Paint(Color::Hex(0x1D1840));
        mesh.Disc({}, PortalRadius, 16).Pop();
    });
}

// One of count equal wedges of the swirl, which fill the disc together when index runs from 0 to
// count - 1. With a count of 8 each arm is 11.25 degrees wide and a slice covers 45. The number of
// arms is even, so the two colours keep alternating from one slice to the next.
MeshPtr PortalSlice(int index, int count)
{
    constexpr int rings = 6;
    constexpr int arms = 4;
    constexpr float twistPerRing = 20;
    const float width = 360.f / count / arms;
    // The point on a ring at an angle, turned 20 degrees further for each ring outwards, which
    // bends the arms by 120 degrees at the rim. Ring 0 has no radius, so the innermost quads
    // shrink to triangles.
    const auto at = [](float degrees, int ring) {
        return Euler(0, 0, degrees + ring * twistPerRing) * Axis::Up * (PortalRadius * ring / rings);
    };

    MeshBuilder mesh;
    for (int arm = 0; arm < arms; ++arm) {
        const float from = -(index * arms + arm) * width;
        const Color rim = arm % 2 == 0 ? Violet : Color::Hex(0x2BC8FF);
        for (int ring = 0; ring < rings; ++ring) {
            mesh.Paint(Lerp(Colors::White, rim, (ring + 0.6f) / (rings - 1)));
            mesh.Quad(at(from, ring), at(from, ring + 1), at(from - width, ring + 1), at(from - width, ring));
        }
    }
    return mesh.Build();
}

MeshPtr PortalLampSocket()
{
    return Shared("PortalLampSocket", [](MeshBuilder& mesh) {
        mesh.Push({}, Upright()).Paint(Bronze).Cylinder({0, -0.1f, 0}, {0, 0.1f, 0}, 0.5f, 8);
        mesh.Faceted().Paint(Iron).Dome({0, 0.1f, 0}, {0.36f, 0.2f, 0.36f}, 8).Pop();
    });
}

MeshPtr PortalLamp()
{
    return Shared("PortalLamp", [](MeshBuilder& mesh) {
        // Reaches 0.55 forward, past the socket's dome at 0.3, and so covers the dome when both
        // stand on the same origin.
        mesh.Faceted().Glow(1).Paint(Colors::White.Shaded(0.75f), Colors::White).Sphere({0, 0, -0.15f}, 0.4f, 8);
    });
}

} // namespace Vardello::Content::WorldModels
