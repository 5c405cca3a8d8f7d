/*
 * Models the plants and stones of the gardens, each by a function that draws about the origin with
 * its foot at y = 0. The catalogue ties a function to its name, ground size and height, and
 * GardenProps hands the table out.
 */
#include "content/town/Props.h"

namespace Vardello::Content {

namespace {

using namespace PropColors;

/// Paints for leaves: dark below, sunlit above, and never twice quite the same.
MeshBuilder& Leaves(const PropKit& kit, Color color)
{
    // Each call draws a new brightness, so two clumps on one tree differ. The builder is returned
    // with its paint set, ready for the shape.
    const Color own = color.Shaded(kit.random.Range(0.88f, 1.12f));
    return kit.mesh.Faceted().Paint(own.Shaded(0.62f), own.Shaded(1.15f));
}

void Crown(const PropKit& kit, Color color)
{
    kit.mesh.Paint(Wood.Shaded(0.7f)).Block({}, {0.4f, 1.5f, 0.4f}, {0.6f, 0.6f});
    // Even at its smallest scale the crown reaches down to about 1.37, below the trunk's top at
    // 1.5, so no gap shows.
    Leaves(kit, color).Ellipsoid({0, 2.3f, 0}, Vec3(1.25f, 1.1f, 1.25f) * kit.random.Range(0.85f, 1.1f), 7);
    Leaves(kit, color).Sphere({0.7f, 1.8f, -0.55f}, 0.7f, 5);
}

void Tree(const PropKit& kit)
{
    Crown(kit, kit.palette.foliage);
}

void BlossomTree(const PropKit& kit)
{
    Crown(kit, Color::Hex(0xFF9DBE));
}

void Pine(const PropKit& kit)
{
    kit.mesh.Paint(Wood.Shaded(0.6f)).Block({}, {0.3f, 0.8f, 0.3f});
    // The tiers start at 0.6, 1.4 and 2.2 and end at 2.1, 2.8 and 3.5, so each covers the tip of
    // the one below.
    for (const float tier : {0.f, 1.f, 2.f})
        Leaves(kit, kit.palette.foliage.Shaded(0.8f))
            .Cone({0, 0.6f + tier * 0.8f, 0}, {0, 2.1f + tier * 0.7f, 0}, 1.15f - tier * 0.28f, 6);
}

void Bush(const PropKit& kit)
{
    Leaves(kit, kit.palette.foliage).Dome({}, Vec3(0.75f, 0.85f, 0.65f) * kit.random.Range(0.8f, 1.15f), 6);
}

void FlowerBush(const PropKit& kit)
{
    Leaves(kit, kit.palette.foliage).Dome({}, {0.7f, 0.7f, 0.7f}, 6).Paint(kit.AnyColor());
    // The blooms lie about 0.72 to 0.73 from the origin, just outside the dome's radius of 0.7;
    // nearer in, the leaves would hide them. One colour is drawn for the three.
    for (const Vec3& bloom : {Vec3(0, 0.73f, 0), Vec3(0.38f, 0.58f, -0.2f), Vec3(-0.32f, 0.58f, -0.28f)})
        kit.mesh.Disc(bloom, 0.15f, 5);
}

void Bamboo(const PropKit& kit)
{
    for (const Vec2& stalk : {Vec2(-0.3f, 0), Vec2(0.3f, 0.2f), Vec2(0.05f, -0.3f)}) {
        // Each stalk has its own height, and its leaves run from 0.5 below the top to 0.3 above
        // it.
        const float height = kit.random.Range(1.8f, 2.6f);
        kit.mesh.Paint(Color::Hex(0x5E9B45), Color::Hex(0xB4D86A)).Block(OnGround(stalk), {0.12f, height, 0.12f});
        Leaves(kit, kit.palette.foliage).Cone(OnGround(stalk, height - 0.5f), OnGround(stalk, height + 0.3f), 0.45f, 4);
    }
}

void Rock(const PropKit& kit)
{
    kit.mesh.Faceted().Paint(Stone.Shaded(0.6f), Stone).Dome({}, {0.7f, kit.random.Range(0.4f, 0.7f), 0.55f}, 5);
}

void Grave(const PropKit& kit)
{
    kit.mesh.Paint(Stone.Shaded(0.75f)).Block({0, 0, -0.1f}, {0.9f, 0.15f, 0.8f});
    kit.mesh.Paint(Stone.Shaded(0.8f), Stone).Block({0, 0.15f, 0.1f}, {0.6f, 0.85f, 0.22f}, {0.8f, 1});
    kit.mesh.Paint(Flame).Glow(1).Block({0.25f, 0.15f, -0.3f}, {0.1f, 0.16f, 0.1f});
}

void Planter(const PropKit& kit)
{
    kit.mesh.Paint(kit.palette.trim.Shaded(0.7f), kit.palette.trim).Block({}, {0.7f, 0.45f, 0.6f}, {1.15f, 1.15f});
    // The bush is sunk 0.03 below the box's rim at 0.45 and shrunk to 0.62 of its size, which
    // brings its top to about 0.85.
    kit.mesh.Push({0, 0.42f, 0}, {}, Vec3(0.62f));
    FlowerBush(kit);
    kit.mesh.Pop();
}

void Crystal(const PropKit& kit)
{
    const Color color = kit.AnyColor();
    kit.mesh.Paint(Iron).Block({}, {0.8f, 0.25f, 0.8f}, {0.8f, 0.8f});
    kit.mesh.Faceted().Paint(color.Shaded(0.5f), color).Glow(0.7f);
    // The outline is turned in four sides on top of the foot at 0.25, and its radius of 0 closes
    // the tip.
    kit.mesh.Lathe({0, 0.25f, 0}, {{0.15f, 0}, {0.34f, 0.6f}, {0, 1.4f}}, 4);
}

// The ground's shading is worked out from the size and height given here, so they should follow
// the drawn shape when it changes.
constexpr Prop Catalogue[] = {
    {"tree", {1.1f, 1.1f}, 3.4f, Tree},
    {"blossomTree", {1.1f, 1.1f}, 3.4f, BlossomTree},
    {"pine", {1.4f, 1.4f}, 3.5f, Pine},
    {"bush", {1.2f, 1.1f}, 0.9f, Bush},
    {"flowerBush", {1.2f, 1.2f}, 0.8f, FlowerBush},
    {"bamboo", {0.9f, 0.8f}, 2.6f, Bamboo},
    {"rock", {1.2f, 1}, 0.6f, Rock},
    {"grave", {0.9f, 0.9f}, 1, Grave},
    {"planter", {0.8f, 0.7f}, 0.9f, Planter},
    {"crystal", {0.8f, 0.8f}, 1.5f, Crystal},
};

} // namespace

std::span<const Prop> GardenProps()
{
    // The array is static, so the span stays valid as long as the program runs.
    return Catalogue;
}

} // namespace Vardello::Content
