// GymBuilder's economy buildings: greybox shapes around the live building components.
#include "economy/buildings/Bed.h"
#include "economy/buildings/GoldMine.h"
#include "economy/buildings/House.h"
#include "economy/buildings/VendingMachine.h"
#include "prototype/GymBuilder.h"

namespace Vardello::Prototype {

namespace {

using enum PrimitiveType;

// One row of a building's table. Scale comes before position, the reverse of P's parameters, and
// AddCube puts them in P's order.
struct BuildingPart {
    const char* name;
    Vec3 scale;
    Vec3 position;
    Color color;
};

constexpr Color Wood{0.6f, 0.4f, 0.2f, 1};
constexpr Color Iron{0.2f, 0.2f, 0.2f, 1};

// The body is 0.8 deep, so its front is at z = 0.4; the screen, 0.05 thick at 0.43, runs from
// 0.405 to 0.455 and stands just clear of it.
constexpr std::array<BuildingPart, 4> VendingParts{{
    {"Body", {1.2f, 2.2f, 0.8f}, {0, 1.1f, 0}, {0.8f, 0.1f, 0.1f, 1}},
    {"Screen", {0.8f, 0.6f, 0.05f}, {0, 1.8f, 0.43f}, {0.1f, 0.1f, 0.3f, 1}},
    {"CoinSlot", {0.15f, 0.05f, 0.1f}, {0, 1.3f, 0.45f}, Iron},
    {"Tray", {0.6f, 0.15f, 0.3f}, {0, 0.3f, 0.35f}, {0.3f, 0.3f, 0.3f, 1}},
}};

constexpr std::array<BuildingPart, 4> BedParts{{
    {"Frame", {2, 0.3f, 1.2f}, {0, 0.15f, 0}, Wood},
    {"Mattress", {1.8f, 0.2f, 1}, {0, 0.4f, 0}, {0.9f, 0.9f, 0.9f, 1}},
    {"Pillow", {0.4f, 0.15f, 0.3f}, {0, 0.55f, 0.35f}, {0.8f, 0.8f, 1, 1}},
    {"Blanket", {1.6f, 0.05f, 0.6f}, {0, 0.52f, -0.1f}, {0.2f, 0.6f, 0.8f, 1}},
}};

// The ground's centre at -0.05 puts its top at y = 0, where the walls and rails start.
constexpr std::array<BuildingPart, 7> MineParts{{
    {"Ground", {3, 0.1f, 3}, {0, -0.05f, 0}, {0.8f, 0.7f, 0.5f, 1}},
    {"LeftWall", {0.5f, 1.5f, 0.5f}, {-0.5f, 0.75f, 0}, Wood},
    {"RightWall", {0.5f, 1.5f, 0.5f}, {0.5f, 0.75f, 0}, Wood},
    {"TopBeam", {1.2f, 0.3f, 0.5f}, {0, 1.5f, 0}, Wood},
    {"BackWall", {1.2f, 1.5f, 0.3f}, {0, 0.75f, -0.35f}, {0.4f, 0.3f, 0.2f, 1}},
    {"LeftRail", {2.5f, 0.05f, 0.1f}, {0, 0.025f, -0.2f}, Iron},
    {"RightRail", {2.5f, 0.05f, 0.1f}, {0, 0.025f, 0.2f}, Iron},
}};

/// A cube of its own colour under the parent.
SceneObject& AddCube(GymBuilder& builder, SceneObject& parent, const BuildingPart& part, PrimitiveType shape = Cube)
{
    return builder.P(shape, parent, part.name, part.position, part.scale, part.color);
}

template <std::size_t N>
void AddCubes(GymBuilder& builder, SceneObject& parent, const std::array<BuildingPart, N>& parts)
{
    for (const BuildingPart& part : parts)
        AddCube(builder, parent, part);
}

} // namespace

SceneObject& GymBuilder::BuildingObject(std::string name, int k)
{
    // The building goes straight under this object and not under the props' root, so clearing that
    // root leaves it alone. The callers use slots from 4 on, after the four props: slot 4 is 24
    // along x at the default spacing.
    return Object().AddChild(std::move(name), {static_cast<float>(k) * xSpacing, 0, 0});
}

void GymBuilder::BuildVendingMachine()
{
    SceneObject& building = BuildingObject("VendingMachine", 4);
    AddCubes(*this, building, VendingParts);
    // Added after the shapes, so that whatever the component does on being added finds them in
    // place.
    building.Add<VendingMachine>();
    Log::Info("[GymBuilder] Created vending machine");
}

void GymBuilder::BuildBed()
{
    SceneObject& building = BuildingObject("Bed", 5);
    AddCubes(*this, building, BedParts);
    building.Add<Bed>();
    Log::Info("[GymBuilder] Created bed");
}

void GymBuilder::BuildGoldMine()
{
    SceneObject& building = BuildingObject("GoldMine", 6);
    AddCubes(*this, building, MineParts);
    // The ties run from x = -1 to 1 in steps of 0.4, inside the rails' 2.5 length. SetName follows
    // because a row holds only a pointer to its name.
    for (int i = 0; i < 6; ++i)
        AddCube(*this, building, {"", {0.1f, 0.05f, 0.5f}, {0.4f * static_cast<float>(i) - 1, 0.025f, 0}, Wood})
            .SetName(fmt::format("Tie_{}", i));
    // The wheels and gold bars are children of the cart, so its scale applies to them too: a wheel
    // at x = 0.4 stands 0.32 from the cart's middle.
    SceneObject& cart = AddCube(*this, building, {"Cart", {0.8f, 0.5f, 0.6f}, {0.3f, 0.25f, 0}, {0.3f, 0.3f, 0.3f, 1}});
    for (int i = 0; i < 4; ++i) {
        // Even i takes the negative x end, and the first two take the negative z side, so the four
        // values reach the four corners.
        const Vec3 at{i % 2 == 0 ? -0.4f : 0.4f, -0.25f, i < 2 ? -0.3f : 0.3f};
        AddCube(*this, cart, {"", {0.25f, 0.05f, 0.25f}, at, {0.1f, 0.1f, 0.1f, 1}}, Cylinder)
            .SetName(fmt::format("Wheel_{}", i));
    }
    for (int i = 0; i < 3; ++i)
        AddCube(*this, cart,
                {"", {0.15f, 0.1f, 0.3f}, {-0.2f + 0.2f * static_cast<float>(i), 0.3f, 0}, {1, 0.8f, 0.2f, 1}})
            .SetName(fmt::format("GoldBar{}", i + 1));
    building.Add<GoldMine>();
    Log::Info("[GymBuilder] Created simple gold mine");
}

void GymBuilder::BuildHouse()
{
    SceneObject& building = BuildingObject("House", 7);
    P(Cube, building, "Base", {0, 0.1f, 0}, {3, 0.2f, 2.2f}, Hex("#7f8c8d"));
    P(Cube, building, "Body", {0, 0.9f, 0}, {2.6f, 1.6f, 1.8f}, Hex("#95a5a6"));
    P(Cylinder, building, "Roof", {0, 1.8f, 0}, {1.4f, 0.25f, 1.4f}, Hex("#c0392b")).SetLocalRotation(Euler(0, 0, 90));
    // The body's front is at z = 0.9, exactly where the 0.1 thick door begins.
    P(Cube, building, "Door", {0, 0.55f, 0.95f}, {0.6f, 0.9f, 0.1f}, Hex("#8e5a3c"));
    building.Add<House>();
    Log::Info("[GymBuilder] Created house");
}

} // namespace Vardello::Prototype
