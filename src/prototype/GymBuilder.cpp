/*
 * Lays out props from tables of primitive parts, each prop in its own group under one root. Build
 * fetches the root from PrepareRoot, then makes a group per prop and passes it to that prop's
 * method, which hands its table to BuildParts. There each row becomes a primitive through P and is
 * turned afterwards if the row asks for it. Positions in a table are relative to the group, so
 * moving a prop means changing its offset alone.
 */
#include "prototype/GymBuilder.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Vardello::Prototype {

namespace {

/// How a prop's part is turned after it is made.
enum class Turn { None, AlongX, QuarterZ };

/// One row of a prop's table.
struct Part {
    const char* name;
    PrimitiveType shape;
    Vec3 position;
    Vec3 scale;
    // Read by Hex, so anything but a '#' and six digits comes out white.
    const char* color;
    Turn turn = Turn::None;
};

using enum PrimitiveType;

// A bar lies along x with its length on the cylinder's own axis, which is 2 units long at scale 1.
constexpr std::array<Part, 14> BenchPress{{
    {"BenchPad", Cube, {0, 0.55f, 0}, {1.4f, 0.08f, 0.35f}, "#222222"},
    {"BenchLegL", Cube, {-0.45f, 0.25f, 0}, {0.12f, 0.5f, 0.3f}, "#555555"},
    {"BenchLegR", Cube, {0.45f, 0.25f, 0}, {0.12f, 0.5f, 0.3f}, "#555555"},
    {"BenchFeet", Cube, {0, 0.06f, 0}, {1.2f, 0.12f, 0.35f}, "#444444"},
    {"RackL", Cube, {-0.6f, 1, -0.35f}, {0.12f, 1.6f, 0.12f}, "#1A1A1A"},
    {"RackR", Cube, {0.6f, 1, -0.35f}, {0.12f, 1.6f, 0.12f}, "#1A1A1A"},
    {"RackBrace", Cube, {0, 0.35f, -0.35f}, {1.3f, 0.1f, 0.1f}, "#2A2A2A"},
    {"JHookL", Cube, {-0.6f, 1.15f, -0.28f}, {0.14f, 0.14f, 0.28f}, "#333333"},
    {"JHookR", Cube, {0.6f, 1.15f, -0.28f}, {0.14f, 0.14f, 0.28f}, "#333333"},
    {"Bar", Cylinder, {0, 1.2f, -0.28f}, {0.05f, 0.8f, 0.05f}, "#3A3A3A", Turn::AlongX},
    {"PlateL1", Cylinder, {-0.85f, 1.2f, -0.28f}, {0.32f, 0.1f, 0.32f}, "#C62828", Turn::AlongX},
    {"PlateR1", Cylinder, {0.85f, 1.2f, -0.28f}, {0.32f, 0.1f, 0.32f}, "#C62828", Turn::AlongX},
    {"SafetyL", Cube, {-0.28f, 0.85f, -0.32f}, {0.65f, 0.1f, 0.12f}, "#7F8C8D"},
    {"SafetyR", Cube, {0.28f, 0.85f, -0.32f}, {0.65f, 0.1f, 0.12f}, "#7F8C8D"},
}};

// The bar's y scale of 1.1 makes it 2.2 long, from -1.1 to 1.1, so it reaches just past the outer
// faces of the posts at 1.07.
constexpr std::array<Part, 8> PullUpBar{{
    {"BaseL", Cube, {-1, 0.06f, 0}, {0.14f, 0.12f, 1.6f}, "#2D3E50"},
    {"BaseR", Cube, {1, 0.06f, 0}, {0.14f, 0.12f, 1.6f}, "#2D3E50"},
    {"BaseFront", Cube, {0, 0.06f, 0.7f}, {2.2f, 0.12f, 0.12f}, "#2D3E50"},
    {"BaseBack", Cube, {0, 0.06f, -0.7f}, {2.2f, 0.12f, 0.12f}, "#2D3E50"},
    {"PostL", Cube, {-1, 1.25f, 0}, {0.14f, 2.5f, 0.14f}, "#4A90E2"},
    {"PostR", Cube, {1, 1.25f, 0}, {0.14f, 2.5f, 0.14f}, "#4A90E2"},
    {"Bar", Cylinder, {0, 2.6f, 0}, {0.06f, 1.1f, 0.06f}, "#444444", Turn::AlongX},
    {"Grip", Cylinder, {0, 2.6f, 0}, {0.07f, 0.3f, 0.07f}, "#FFD400", Turn::AlongX},
}};

// The post stands at the group's origin, and the arm, 1 long and centred at 0.5, starts there and
// ends at x = 1.
constexpr std::array<Part, 6> PunchBag{{
    {"Base", Cylinder, {0, 0.05f, 0}, {0.6f, 0.1f, 0.6f}, "#333333"},
    {"Post", Cube, {0, 1, 0}, {0.15f, 2, 0.15f}, "#888888"},
    {"Arm", Cube, {0.5f, 2, 0}, {1, 0.12f, 0.12f}, "#555555"},
    {"Chain", Cylinder, {1, 1.95f, 0}, {0.02f, 0.4f, 0.02f}, "#DDDDDD", Turn::QuarterZ},
    {"Bag", Capsule, {1.2f, 1.3f, 0}, {0.5f, 1, 0.5f}, "#D93A3A"},
    {"Weight", Sphere, {1.2f, 0.8f, 0}, {0.15f, 0.15f, 0.15f}, "#222222"},
}};

constexpr std::array<Part, 8> Treadmill{{
    {"Belt", Cube, {0, 0.075f, 0}, {2.5f, 0.15f, 1}, "#3A3A3A"},
    {"BeltTop", Cube, {0, 0.16f, 0}, {2.3f, 0.02f, 0.9f}, "#111111"},
    {"SideL", Cube, {0, 0.22f, -0.5f}, {2.5f, 0.2f, 0.08f}, "#555555"},
    {"SideR", Cube, {0, 0.22f, 0.5f}, {2.5f, 0.2f, 0.08f}, "#555555"},
    {"PoleL", Cube, {-0.8f, 0.6f, 0.45f}, {0.1f, 0.9f, 0.1f}, "#888888"},
    {"PoleR", Cube, {0.8f, 0.6f, 0.45f}, {0.1f, 0.9f, 0.1f}, "#888888"},
    {"Console", Cube, {0, 1.1f, 0.55f}, {1.2f, 0.3f, 0.2f}, "#0F3460"},
    {"Screen", Cube, {0, 1.12f, 0.58f}, {0.4f, 0.02f, 0.12f}, "#34C759"},
}};

} // namespace

Color GymBuilder::Hex(std::string_view text)
{
    // The length test comes first, so a form with another length, such as one with an alpha pair,
    // never reaches Parse.
    if (text.size() != 7)
        return Colors::White;
    return Color::Parse(text).value_or(Colors::White);
}

std::shared_ptr<Material> GymBuilder::EnsureSavedMaterial(std::string_view /*materialName*/, Color color)
{
    return Materials::Lit(color);
}

void GymBuilder::OrientAlong(SceneObject& t, Vec3 direction)
{
    // The limit is on the squared length, so it stops directions shorter than 0.00001, which give
    // no usable axis.
    if (SqrLength(direction) < 1e-10f)
        return;
    t.SetLocalRotation(FromToRotation(Axis::Up, direction));
}

SceneObject& GymBuilder::P(PrimitiveType shape, SceneObject& parent, std::string name, Vec3 localPosition,
                           Vec3 localScale, Color color)
{
    SceneObject& part = Primitives::Create(shape, &parent);
    part.SetName(name);
    part.SetLocalPosition(localPosition);
    // The rotation is reset here, so a turn has to be applied to the returned part.
    part.SetLocalRotation(Quat());
    part.SetLocalScale(localScale);
    if (auto* renderer = part.Find<Renderer>())
        renderer->material = EnsureSavedMaterial(name + "_Mat", color);
    return part;
}

SceneObject& GymBuilder::CreateGroup(SceneObject& parent, std::string name)
{
    return parent.AddChild(std::move(name));
}

SceneObject* GymBuilder::PrepareRoot()
{
    SceneObject* root = Object().FindChild(rootName);
    if (root && clearExisting) {
        // Gone at once, so that the old root and the new one never share the name under this
        // object.
        root->DestroyNow();
        root = nullptr;
    }
    // With clearExisting off, a root that was found is returned as it is, and Build adds its
    // groups to those already in it.
    return root ? root : &Object().AddChild(rootName);
}

namespace {

template <std::size_t N>
void BuildParts(GymBuilder& builder, SceneObject& group, Vec3 offset, const std::array<Part, N>& parts)
{
    group.SetLocalPosition(offset);
    for (const Part& row : parts) {
        SceneObject& part = builder.P(row.shape, group, row.name, row.position, row.scale, GymBuilder::Hex(row.color));
        // Both turns lay the part's y axis along x, pointing opposite ways; scale is applied
        // before the turn, so a scale's y stays the length.
        if (row.turn == Turn::AlongX)
            GymBuilder::OrientAlong(part, Axis::Right);
        else if (row.turn == Turn::QuarterZ)
            part.SetLocalRotation(Euler(0, 0, 90));
    }
}

} // namespace

void GymBuilder::BuildBenchPress(SceneObject& group, Vec3 offset)
{
    BuildParts(*this, group, offset, BenchPress);
}

void GymBuilder::BuildPullUpBar(SceneObject& group, Vec3 offset)
{
    BuildParts(*this, group, offset, PullUpBar);
}

void GymBuilder::BuildPunchBag(SceneObject& group, Vec3 offset)
{
    BuildParts(*this, group, offset, PunchBag);
}

void GymBuilder::BuildTreadmill(SceneObject& group, Vec3 offset)
{
    BuildParts(*this, group, offset, Treadmill);
}

void GymBuilder::Build()
{
    SceneObject* root = PrepareRoot();
    if (!root)
        return;
    // With the default spacing the groups stand at x = 0, 6, 12 and 18.
    BuildBenchPress(CreateGroup(*root, "BenchPress"), {0, 0, 0});
    BuildPullUpBar(CreateGroup(*root, "PullUpBar"), {xSpacing, 0, 0});
    BuildPunchBag(CreateGroup(*root, "PunchBag"), {2 * xSpacing, 0, 0});
    BuildTreadmill(CreateGroup(*root, "Treadmill"), {3 * xSpacing, 0, 0});
}

} // namespace Vardello::Prototype
