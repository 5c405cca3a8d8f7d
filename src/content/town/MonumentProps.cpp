/*
 * Draws the town's large landmarks, each from a few painted primitives around the origin, and
 * lists them with footprint and height. A placement names a kind, FindProp looks it up in this
 * list among others, and the entry's function pointer draws it with the kit it is handed. A
 * footprint may cover less than the drawing, so that people can pass under what hangs out.
 */
#include "content/town/Props.h"

namespace Vardello::Content {

namespace {

using namespace PropColors;

void Fountain(const PropKit& kit)
{
    kit.mesh.Paint(Stone.Shaded(0.8f), kit.palette.trim);
    kit.mesh.Lathe({}, {{1.6f, 0}, {1.6f, 0.5f}, {1.6f, 0.5f}, {1.3f, 0.5f}, {1.3f, 0.5f}, {1.3f, 0.3f}}, 10);
    kit.mesh.Lathe({}, {{0.35f, 0.3f}, {0.2f, 1}, {0.7f, 1.3f}}, 8);
    // The water reaches a little past the walls that hold it, 1.32 against an inner radius of 1.3,
    // so that no gap shows at the edge.
    kit.mesh.Paint(Color::Hex(0x5CC8F0)).Glow(0.5f).Disc({0, 0.38f, 0}, 1.32f, 10).Disc({0, 1.28f, 0}, 0.68f, 8);
    kit.mesh.Paint(Color::Hex(0xD8F6FF)).Lathe({}, {{0.08f, 1.3f}, {0.22f, 1.8f}, {0, 2}}, 6);
}

void Hoop(const PropKit& kit)
{
    kit.mesh.Paint(Iron).Block({}, {0.2f, 3, 0.2f});
    kit.mesh.Paint(kit.palette.trim).Box({0, 3, -0.15f}, {1.6f, 1.1f, 0.1f});
    // The panel lies 0.01 in front of the board's face at z -0.2, as two surfaces in one plane
    // would flicker.
    kit.mesh.Paint(Red).Panel({0, 2.9f, -0.21f}, {0.6f, 0.45f}).Torus({0, 2.65f, -0.55f}, 0.32f, 0.04f, 8, 3);
}

void Mast(const PropKit& kit)
{
    for (int band = 0; band < 5; ++band) {
        const float width = 1.5f - 0.26f * static_cast<float>(band);
        kit.mesh.Paint(band % 2 == 0 ? Red : kit.palette.trim);
        // The top shrinks to the width of the next band: 1.5 * (1 - 0.26 / 1.5) = 1.24. A sixth
        // band would be 0.2 wide and get a negative taper.
        kit.mesh.Block({0, 1.3f * static_cast<float>(band), 0}, {width, 1.3f, width}, Vec2(1 - 0.26f / width));
    }
    kit.mesh.Paint(Steel).TaperedCylinder({0, 3.4f, -0.4f}, {0, 3.65f, -0.8f}, 0.2f, 0.8f);
    kit.mesh.Paint(Red).Glow(1).Sphere({0, 6.7f, 0}, 0.25f, 6);
}

void Crane(const PropKit& kit)
{
    kit.mesh.Paint(Iron).Block({}, {1.8f, 0.6f, 1.8f});
    kit.mesh.Paint(Gold.Shaded(0.7f), Gold)
        .Block({0, 0.6f, 0}, {0.8f, 4.6f, 0.8f})
        .Box({1.6f, 5.4f, 0}, {6, 0.45f, 0.5f});
    kit.mesh.Paint(Glass.Shaded(1.6f)).Box({0, 4.4f, -0.5f}, {1.1f, 0.9f, 0.8f});
    // The cable ends at 5.2, just inside the jib, whose underside is at 5.175.
    kit.mesh.Paint(Iron).Box({4.2f, 4.3f, 0}, {0.06f, 1.8f, 0.06f}).Box({-1.2f, 5, 0}, {0.8f, 0.8f, 0.8f});
    kit.mesh.Paint(Red).Box({4.2f, 3.3f, 0}, {0.35f, 0.4f, 0.35f});
}

void Boat(const PropKit& kit)
{
    const std::vector<Vec2> hull{{-2.4f, -0.9f}, {1.3f, -1}, {2.7f, 0}, {1.3f, 1}, {-2.4f, 0.9f}};
    kit.mesh.Paint(kit.AnyColor()).Extrude({0, -0.4f, 0}, hull, 0.7f);
    // The deck is the hull's outline at 0.85 of its size, which leaves a rim. Without the Pop, the
    // cabin would be moved and scaled too.
    kit.mesh.Push({0, 0.3f, 0}, {}, Vec3(0.85f)).Paint(Wood.Shaded(1.2f)).Extrude({}, hull, 0.03f).Pop();
    kit.mesh.Paint(kit.palette.trim).Block({-0.7f, 0.3f, 0}, {1.5f, 0.9f, 1.1f});
    kit.mesh.Paint(Flame).Glow(1).Panel({-0.7f, 0.85f, -0.56f}, {1, 0.35f});
}

void Tank(const PropKit& kit)
{
    kit.mesh.Paint(Steel.Shaded(0.6f), Steel).Lathe({}, {{1.3f, 0}, {1.3f, 2.4f}, {0.8f, 2.9f}, {0, 3}}, 10);
    // Ten sides like the wall, so that the facets line up and the band stays outside it.
    kit.mesh.Paint(kit.palette.accent).Lathe({}, {{1.33f, 1.5f}, {1.33f, 1.9f}}, 10);
}

void SewerMouth(const PropKit& kit)
{
    kit.mesh.Paint(Stone.Shaded(0.6f), Stone).Cylinder({0, 1.2f, -0.6f}, {0, 1.2f, 0.6f}, 1.5f, 10);
    kit.mesh.Paint(Color::Hex(0x6BE06B), Iron.Shaded(0.3f)).Glow(0.8f);
    kit.mesh.Cylinder({0, 1.2f, -0.62f}, {0, 1.2f, 0}, 1.15f, 10);
    kit.mesh.Paint(Color::Hex(0x6BC96B)).Glow(0.4f).Disc({0, 0.008f, -1}, 1, 9).Glow(0).Paint(Iron);
    for (const float bar : {-0.6f, 0.f, 0.6f})
        kit.mesh.Panel({bar, 1.2f, -0.65f}, {0.12f, 2.1f});
}

/// Spans a street of 8 m.
void LanternArch(const PropKit& kit)
{
    kit.mesh.Paint(Red.Shaded(0.7f), Red);
    for (const float x : {-4.1f, 4.1f})
        kit.mesh.Block({x, 0, 0}, {0.4f, 4.2f, 0.4f});
    kit.mesh.Box({0, 4.1f, 0}, {9.4f, 0.22f, 0.24f});
    for (const float x : {-2.7f, -0.9f, 0.9f, 2.7f})
        kit.mesh.Paint(Color::Hex(0xFF6A3A), Flame).Glow(1).Ellipsoid({x, 3.65f, 0}, {0.27f, 0.33f, 0.27f}, 6);
}

/// A fighter in gold, with one fist raised.
void Statue(const PropKit& kit)
{
    kit.mesh.Paint(Stone.Shaded(0.6f), Stone).Block({}, {1.3f, 0.8f, 1.3f}, {0.85f, 0.85f});
    kit.mesh.Paint(Gold.Shaded(0.7f), Gold);
    for (const float side : {-1.f, 1.f})
        kit.mesh.Block({side * 0.22f, 0.8f, 0}, {0.3f, 0.7f, 0.34f});
    kit.mesh.Block({0, 1.5f, 0}, {0.6f, 0.7f, 0.4f}, {1.45f, 1.1f}).Sphere({0, 2.45f, 0}, 0.3f, 6);
    kit.mesh.Block({0.55f, 2, 0}, {0.22f, 0.95f, 0.22f}, {1.5f, 1.5f}).Box({-0.55f, 1.8f, -0.1f}, {0.24f, 0.6f, 0.3f});
}

void Pylon(const PropKit& kit)
{
    kit.mesh.Paint(Iron, Steel.Shaded(0.7f)).Block({}, {1.3f, 2.6f, 1.3f}, {0.25f, 0.25f});
    kit.mesh.Paint(kit.palette.accent).Glow(1).Sphere({0, 3, 0}, 0.4f, 6);
    // The radius shrinks with the pylon's taper, so that both rings hang clear of its corners:
    // 0.725 against about 0.57 at height 1.3.
    for (const float height : {1.3f, 1.9f})
        kit.mesh.Torus({0, height, 0}, 1.05f - height * 0.25f, 0.07f, 8, 3);
}

void Stands(const PropKit& kit)
{
    // Rows are as deep as their spacing, 0.6, so they join into steps from z -0.9 to 0.9, the
    // lowest in front.
    for (const float row : {0.f, 1.f, 2.f}) {
        const Vec3 base(0, 0, row * 0.6f - 0.6f);
        const float height = 0.4f + row * 0.4f;
        kit.mesh.Paint(Iron, Steel.Shaded(0.7f)).Block(base, {4, height, 0.6f});
        kit.mesh.Paint(kit.AnyColor()).Block(base + Axis::Up * height, {3.8f, 0.08f, 0.4f});
    }
}

// Kinds are matched by exact name, and BlocksWalking uses the entry found without a null check, so
// renaming one here means renaming it in the plans.
constexpr Prop Catalogue[] = {
    {"fountain", {3, 3}, 1.4f, Fountain},
    {"hoop", {0.4f, 0.4f}, 1, Hoop},
    {"mast", {1.5f, 1.5f}, 6.7f, Mast},
    {"crane", {1.8f, 1.8f}, 5.6f, Crane},
    {"boat", {5, 2}, 1.2f, Boat},
    {"tank", {2.6f, 2.6f}, 3, Tank},
    {"sewerMouth", {3, 1.2f}, 2.7f, SewerMouth},
    {"lanternArch", {0, 0}, 0, LanternArch},
    {"statue", {1.3f, 1.3f}, 3, Statue},
    {"pylon", {1.3f, 1.3f}, 3.4f, Pylon},
    {"stands", {4, 1.8f}, 1.3f, Stands},
};

} // namespace

std::span<const Prop> MonumentProps()
{
    return Catalogue;
}

} // namespace Vardello::Content
