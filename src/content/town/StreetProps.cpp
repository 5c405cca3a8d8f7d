/*
 * Draws the smaller things of a street, from benches to vehicles and stalls, and lists them with
 * footprint and height for FindProp. Each function adds its parts to the kit's shared mesh
 * builder, in local space with the front towards -z. Colours from AnyColor advance the kit's
 * random stream, so adding, removing or reordering those calls changes the colours picked after
 * them. Both vehicles end in RunningGear, which relies on the length they pass.
 */
#include "content/town/Props.h"

namespace Vardello::Content {

namespace {

using namespace PropColors;

void Bench(const PropKit& kit)
{
    kit.mesh.Paint(Iron).Block({-0.65f, 0, 0}, {0.12f, 0.4f, 0.5f}).Block({0.65f, 0, 0}, {0.12f, 0.4f, 0.5f});
    kit.mesh.Paint(Wood.Shaded(1.2f)).Block({0, 0.4f, 0}, {1.7f, 0.1f, 0.55f});
    // The back rest stands at +z, so that whoever sits here looks out of the front.
    kit.mesh.Paint(Wood).Block({0, 0.55f, 0.26f}, {1.7f, 0.38f, 0.1f});
}

void Bin(const PropKit& kit)
{
    kit.mesh.Paint(Color::Hex(0x2F7F6B), Color::Hex(0x47A88C)).Block({}, {0.5f, 0.75f, 0.5f}, {1.15f, 1.15f});
    // The body widens to 0.575 at its top, and the lid's 0.66 overhangs that.
    kit.mesh.Paint(Iron).Block({0, 0.75f, 0}, {0.66f, 0.14f, 0.66f}, {0.7f, 0.7f});
}

void Hydrant(const PropKit& kit)
{
    kit.mesh.Paint(Red).Lathe({}, {{0.22f, 0}, {0.16f, 0.1f}, {0.16f, 0.55f}, {0.21f, 0.6f}, {0, 0.8f}}, 6);
    kit.mesh.Paint(Gold).Block({0, 0.35f, 0}, {0.5f, 0.14f, 0.14f});
}

void Mailbox(const PropKit& kit)
{
    kit.mesh.Paint(Color::Hex(0x2B4FA8), Color::Hex(0x4679E0)).Block({}, {0.6f, 0.85f, 0.5f});
    kit.mesh.Paint(Color::Hex(0x4679E0)).Block({0, 0.85f, 0}, {0.6f, 0.2f, 0.5f}, {1, 0.4f});
    kit.mesh.Paint(kit.palette.trim).Panel({0, 0.68f, -0.26f}, {0.4f, 0.1f});
}

void Barrel(const PropKit& kit)
{
    // Picked once and kept, as a second call could give the lid another colour than the body.
    const Color color = kit.AnyColor();
    kit.mesh.Paint(color.Shaded(0.6f), color).Cylinder({}, {0, 0.95f, 0}, 0.38f, 7);
    kit.mesh.Paint(color.Shaded(0.65f)).Disc({0, 0.96f, 0}, 0.29f, 7);
}

void Tyres(const PropKit& kit)
{
    for (const float level : {0.f, 1.f})
        kit.mesh.Paint(Iron.Shaded(0.7f), Iron.Shaded(1.2f))
            .Cylinder({level * 0.08f, level * 0.28f, 0}, {level * 0.08f, level * 0.28f + 0.26f, 0}, 0.42f, 7);
    // The upper tyre ends at 0.28 + 0.26 = 0.54, so the dark hole lies 0.01 above it and shares
    // its sideways shift of 0.08.
    kit.mesh.Paint(Iron.Shaded(0.35f)).Disc({0.08f, 0.55f, 0}, 0.22f, 7);
}

void TrafficCone(const PropKit& kit)
{
    kit.mesh.Paint(Color::Hex(0xFF7A2E)).Block({}, {0.5f, 0.06f, 0.5f}).Cone({}, {0, 0.7f, 0}, 0.2f, 6);
    // The stripe follows the cone's slope 0.015 outside it: at height 0.28 the cone's radius is
    // 0.2 * (1 - 0.28 / 0.7) = 0.12, against 0.135 here.
    kit.mesh.Paint(Colors::White).Lathe({}, {{0.135f, 0.28f}, {0.09f, 0.44f}}, 6);
}

void Pipes(const PropKit& kit)
{
    kit.mesh.Paint(Steel.Shaded(0.6f), Steel);
    // With a radius of 0.2, the lower two touch each other and the ground, and the third rests in
    // the groove between them.
    for (const Vec3& axis : {Vec3(0, 0.2f, -0.2f), Vec3(0, 0.2f, 0.2f), Vec3(0, 0.54f, 0)})
        kit.mesh.Cylinder(axis - Axis::Right, axis + Axis::Right, 0.2f, 6);
}

void StoneLantern(const PropKit& kit)
{
    kit.mesh.Paint(Stone.Shaded(0.7f), Stone).Block({}, {0.5f, 0.7f, 0.5f}, {0.5f, 0.5f});
    // The glow is switched off again before the roof, which is plain stone.
    kit.mesh.Paint(Flame).Glow(1).Block({0, 0.7f, 0}, {0.38f, 0.36f, 0.38f}).Glow(0);
    kit.mesh.Paint(Stone).Block({0, 1.06f, 0}, {0.66f, 0.26f, 0.66f}, {0.15f, 0.15f});
}

void Urn(const PropKit& kit)
{
    const Color glaze = kit.AnyColor();
    kit.mesh.Paint(glaze.Shaded(0.55f), glaze).Lathe({}, {{0.2f, 0}, {0.38f, 0.45f}, {0.2f, 0.8f}, {0.26f, 0.9f}}, 7);
    // Closes the neck just below the rim, where the radius is about 0.248.
    kit.mesh.Paint(Iron).Disc({0, 0.88f, 0}, 0.24f, 7);
}

void NeonPost(const PropKit& kit)
{
    kit.mesh.Paint(Iron).Block({}, {0.4f, 0.8f, 0.4f}, {0.7f, 0.7f});
    kit.mesh.Paint(kit.AnyColor()).Glow(1).Block({0, 0.8f, 0}, {0.3f, 0.4f, 0.3f});
}

void Terminal(const PropKit& kit)
{
    kit.mesh.Paint(Iron, Steel.Shaded(0.6f)).Block({}, {0.9f, 1.3f, 0.55f}, {1, 0.6f});
    // The front leans back as it rises, so the upright screen at z -0.26 stays clear of it over
    // its whole height.
    kit.mesh.Paint(kit.palette.window).Glow(1).Panel({0, 0.9f, -0.26f}, {0.7f, 0.55f});
}

/// Wheels and lamps for a vehicle that points along x.
void RunningGear(const PropKit& kit, float length)
{
    for (const float end : {-1.f, 1.f}) {
        // Axles sit 0.75 in from both ends: at 1.05 from the middle for a length of 3.6, and at
        // 1.35 for 4.2.
        const float x = end * (length / 2 - 0.75f);
        // One cylinder across the whole width serves as both wheels of an axle; its ends stick out
        // of the bodies, which are at most 1.8 wide.
        kit.mesh.Paint(Iron.Shaded(0.7f)).Cylinder({x, 0.36f, -0.92f}, {x, 0.36f, 0.92f}, 0.36f);
        kit.mesh.Paint(Steel).Panel({x, 0.36f, -0.93f}, {0.28f, 0.28f});
        // Here the loop's sign picks the left or right side instead: the pale lamps are all at +x,
        // the red ones at -x.
        kit.mesh.Paint(Flame).Glow(1).Block({length / 2, 0.55f, end * 0.5f}, {0.1f, 0.2f, 0.3f});
        kit.mesh.Paint(Red).Block({-length / 2, 0.55f, end * 0.5f}, {0.1f, 0.18f, 0.3f}).Glow(0);
    }
}

void Car(const PropKit& kit)
{
    const Color paint = kit.AnyColor();
    kit.mesh.Paint(paint.Shaded(0.75f), paint).BevelledBox({0, 0.6f, 0}, {3.6f, 0.7f, 1.7f}, 0.16f);
    kit.mesh.Paint(Glass, Glass.Shaded(1.8f)).Block({-0.2f, 0.94f, 0}, {2.2f, 0.52f, 1.5f}, {0.68f, 0.84f});
    // The glass narrows to about 1.5 by 1.26 at the top, so the roof overhangs it slightly.
    kit.mesh.Paint(paint).Block({-0.2f, 1.46f, 0}, {1.56f, 0.08f, 1.3f});
    RunningGear(kit, 3.6f);
}

void Van(const PropKit& kit)
{
    const Color paint = Color::Hex(0x4A4566);
    kit.mesh.Paint(paint.Shaded(0.7f), paint.Shaded(1.3f)).BevelledBox({-0.5f, 1.15f, 0}, {3.2f, 1.8f, 1.8f}, 0.16f);
    // Overlaps the rear body by 0.4; together they span x -2.1 to 2.1, the 4.2 given to
    // RunningGear.
    kit.mesh.BevelledBox({1.4f, 0.7f, 0}, {1.4f, 0.9f, 1.75f}, 0.16f);
    kit.mesh.Paint(Glass, Glass.Shaded(1.8f)).Block({1.3f, 1.14f, 0}, {1.1f, 0.7f, 1.6f}, {0.5f, 0.92f});
    kit.mesh.Paint(Color::Hex(0xFF4FD8)).Glow(0.8f).Panel({-0.5f, 1.2f, -0.91f}, {2.6f, 0.3f}).Glow(0);
    RunningGear(kit, 4.2f);
}

void Container(const PropKit& kit)
{
    const Color paint = kit.AnyColor();
    kit.mesh.Paint(paint.Shaded(0.6f), paint.Shaded(0.88f)).Block({}, {4.4f, 1.8f, 2});
    kit.mesh.Paint(paint.Shaded(0.75f), paint);
    // Each rib is one block through the whole container, standing out 0.07 at the top and at both
    // sides. The outer two reach x 2.25, which makes the footprint's 4.5.
    for (const float rib : {-2.1f, -1.05f, 0.f, 1.05f, 2.1f})
        kit.mesh.Block({rib, 0, 0}, {0.3f, 1.87f, 2.14f});
}

void Stall(const PropKit& kit)
{
    const Color cloth = kit.AnyColor();
    kit.mesh.Paint(Wood.Shaded(0.7f), Wood).Block({}, {2.4f, 0.8f, 1.3f});
    for (const float x : {-1.1f, 1.1f})
        kit.mesh.Block({x, 0.8f, 0.5f}, {0.1f, 1.4f, 0.1f});
    for (const float x : {-0.75f, 0.f, 0.75f})
        kit.mesh.Paint(kit.AnyColor()).Dome({x, 0.8f, -0.3f}, {0.32f, 0.3f, 0.3f}, 5);
    // Five stripes of 0.54 make an awning 2.7 wide, 0.15 past the counter at each end. The
    // remainder of a negative odd number is -1, so the test against 0 holds on both sides.
    for (int stripe = -2; stripe <= 2; ++stripe)
        kit.mesh.Paint(stripe % 2 == 0 ? cloth : kit.palette.trim)
            .Wedge({0.54f * static_cast<float>(stripe), 2.2f, 0.35f}, {0.54f, 0.4f, 1.2f});
}

void Manhole(const PropKit& kit)
{
    kit.mesh.Paint(Iron.Shaded(1.2f)).Disc({0, 0.008f, 0}, 0.55f, 10);
    // Lies 0.002 above the cover, which itself is just off the ground, so that the three layers do
    // not flicker.
    kit.mesh.Paint(Steel.Shaded(0.6f)).Ring({0, 0.01f, 0}, 0.3f, 0.4f, 10);
}

// Sizes are those before the placement's yaw, with x along a vehicle's length. A zero footprint,
// as for the manhole, makes BlocksWalking return false.
constexpr Prop Catalogue[] = {
    {"bench", {1.7f, 0.6f}, 0.9f, Bench},
    {"bin", {0.6f, 0.6f}, 0.9f, Bin},
    {"hydrant", {0.5f, 0.5f}, 0.8f, Hydrant},
    {"mailbox", {0.6f, 0.5f}, 1, Mailbox},
    {"barrel", {0.8f, 0.8f}, 1, Barrel},
    {"tyres", {0.9f, 0.8f}, 0.6f, Tyres},
    {"cone", {0.5f, 0.5f}, 0.7f, TrafficCone},
    {"pipes", {2, 0.8f}, 0.7f, Pipes},
    {"stoneLantern", {0.6f, 0.6f}, 1.3f, StoneLantern},
    {"urn", {0.7f, 0.7f}, 0.9f, Urn},
    {"neonPost", {0.4f, 0.4f}, 1.2f, NeonPost},
    {"terminal", {0.9f, 0.55f}, 1.3f, Terminal},
    {"car", {3.6f, 1.8f}, 1.5f, Car},
    {"van", {4.2f, 1.8f}, 2, Van},
    {"container", {4.5f, 2.1f}, 1.9f, Container},
    {"stall", {2.4f, 1.3f}, 2.4f, Stall},
    {"manhole", {0, 0}, 0, Manhole},
};

} // namespace

std::span<const Prop> StreetProps()
{
    return Catalogue;
}

} // namespace Vardello::Content
