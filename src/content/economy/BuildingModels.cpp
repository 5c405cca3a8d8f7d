/*
 * Draws five buildings from coloured primitives, with sizes in metres. The mesh builder carries
 * its paint, glow and pushed frame from one call to the next, so the order of calls matters and a
 * glowing part must be followed by a new glow value. Box is placed by its centre and Block by the
 * middle of its underside, which the heights rely on. Flat details stand a centimetre or so in
 * front of the surface behind them, since surfaces in one plane would flicker.
 */
#include "content/economy/BuildingModels.h"

#include "content/economy/Trinkets.h"

namespace Vardello::Content {

using namespace Trinkets;

namespace {

constexpr Color Red = Color::Hex(0xF0445A);
constexpr Color Teal = Color::Hex(0x22B8B0);
constexpr Color Lamplight = Color::Hex(0xFFD98A);
constexpr Color Stone = Color::Hex(0x9C8FA8);

/// A lit window with a cross bar, on a wall that faces +z in the current frame.
void AddWindow(MeshBuilder& mesh, Vec3 center)
{
    // The layers step outwards from the wall: the frame's face is 0.05 in front of the centre, the
    // pane 0.06 and the cross bars 0.07. The glow returns to 0 after the pane, or the bars, the
    // sill and the plant would shine too.
    mesh.Paint(DarkWood).Box(center, {1, 1, 0.1f});
    mesh.Glow(1).Paint(Lamplight).Panel(center + Vec3(0, 0, 0.06f), Vec2(0.8f), Axis::Forward).Glow(0).Paint(DarkWood);
    mesh.Panel(center + Vec3(0, 0, 0.07f), {0.07f, 0.8f}, Axis::Forward);
    mesh.Panel(center + Vec3(0, 0, 0.07f), {0.8f, 0.07f}, Axis::Forward);
    mesh.Paint(Wood).Box(center + Vec3(0, -0.6f, 0.1f), {1.1f, 0.2f, 0.25f});
    mesh.Paint(Color::Hex(0x58B947)).Dome(center + Vec3(0, -0.5f, 0.12f), {0.5f, 0.18f, 0.14f}, 6);
}

// Leaves the glow at 0 and the paint at gold, whatever the caller had set, so the caller must
// paint again before its next part.
void AddNugget(MeshBuilder& mesh, Vec3 center, float radius)
{
    mesh.Glow(0.5f).Paint(DarkGold, Gold).Sphere(center, radius, 5).Glow(0);
}

void AddMineCart(MeshBuilder& mesh, Vec3 base)
{
    // The frame makes all positions relative to the cart. It needs the Pop at the end, or whatever
    // the caller draws next would be shifted by `base`.
    mesh.Push(base)
        .Paint(Color::Hex(0x4A5170), Color::Hex(0x7580A8))
        .Block({0, 0.2f, 0}, {0.66f, 0.45f, 0.72f}, Vec2(1.25f));
    mesh.Paint(Ink);
    OnBothSides([&](float end) { mesh.Cylinder({-0.42f, 0.2f, end * 0.22f}, {0.42f, 0.2f, end * 0.22f}, 0.14f, 6); });
    // The cart's top is at 0.2 + 0.45 = 0.65, and the nuggets' centres lie just above that, so
    // each is partly sunk and together they look like a heap.
    AddNugget(mesh, {-0.16f, 0.7f, 0.14f}, 0.22f);
    AddNugget(mesh, {0.18f, 0.68f, 0.1f}, 0.19f);
    AddNugget(mesh, {0, 0.74f, -0.16f}, 0.25f);
    mesh.Pop();
}

} // namespace

void ModelBed(MeshBuilder& mesh)
{
    mesh.Paint(DarkWood, Wood).Box({0, 0.28f, 0}, {1.3f, 0.2f, 2.25f});
    // The tall end stands at the head, -z, and the low one at the foot. Each board runs from 0.25
    // to 0.05 below the top of its posts: with a height of 1.05, the centre is 0.625 and the board
    // spans 0.25 to 1.
    for (const auto& [z, height] : {std::pair{-1.12f, 1.05f}, std::pair{1.12f, 0.62f}}) {
        mesh.Paint(DarkWood, Wood).Box({0, height / 2 + 0.1f, z}, {1.2f, height - 0.3f, 0.09f});
        OnBothSides([&](float side) {
            mesh.Paint(DarkWood, Wood).Block({side * 0.63f, 0, z}, {0.14f, height, 0.14f});
            mesh.Paint(Gold).Sphere({side * 0.63f, height + 0.06f, z}, 0.1f, 6);
        });
    }
    mesh.Paint(Cream).BevelledBox({0, 0.46f, 0}, {1.2f, 0.2f, 2.12f}, 0.06f);
    mesh.Paint(Colors::White).BevelledBox({0, 0.63f, -0.76f}, {0.82f, 0.18f, 0.44f}, 0.08f);
    // Each layer is wider than the one it covers, so nothing pokes through: mattress 1.2, blanket
    // 1.32, fold 1.35. The fold spans z -0.43 to -0.17 and hides the blanket's edge at -0.35.
    mesh.Paint(Color::Hex(0x2F6FE0), Color::Hex(0x4F9BFF)).BevelledBox({0, 0.49f, 0.36f}, {1.32f, 0.28f, 1.42f}, 0.08f);
    mesh.Paint(Color::Hex(0xBFE0FF)).BevelledBox({0, 0.52f, -0.3f}, {1.35f, 0.28f, 0.26f}, 0.08f);
}

void ModelVendingMachine(MeshBuilder& mesh)
{
    // Half the depth of the body and therefore also the z of its front face, from which the
    // details are offset.
    constexpr float Front = 0.45f;
    constexpr Color Cans[] = {Color::Hex(0x1FA2FF), Color::Hex(0xFF9F1C), Color::Hex(0x58D05A)};

    mesh.Paint(Ink).Block({}, {1.2f, 0.12f, 0.82f});
    mesh.Paint(Red.Shaded(0.75f), Red).BevelledBox({0, 1.13f, 0}, {1.3f, 2.06f, 2 * Front}, 0.08f);
    mesh.Paint(Ink).Box({0.15f, 1.35f, Front}, {0.84f, 1.22f, 0.04f}).Box({0.15f, 0.42f, Front}, {0.7f, 0.26f, 0.06f});
    mesh.Box({-0.44f, 1.35f, Front}, {0.22f, 0.8f, 0.04f});
    mesh.Glow(1).Paint(Color::Hex(0xDDF8FF)).Panel({0.15f, 1.35f, Front + 0.025f}, {0.74f, 1.12f}, Axis::Forward);
    // The cans stand at 0.86, 1.22 and 1.58 and end at 1.83, inside the lit panel that spans 0.79
    // to 1.91. The button drawn at the end of a pass takes that row's paint, so its colour matches
    // the cans. It leaves the glow at 1, which is why each pass sets 0.5 again.
    for (int row = 0; row < 3; ++row) {
        const float y = 0.86f + 0.36f * row;
        mesh.Glow(0.5f).Paint(Cans[row]);
        for (int column = 0; column < 3; ++column)
            mesh.Block({-0.08f + 0.23f * column, y, Front + 0.03f}, {0.15f, 0.25f, 0.08f});
        mesh.Glow(1).Panel({-0.44f, 1.12f + 0.16f * row, Front + 0.025f}, {0.13f, 0.09f}, Axis::Forward);
    }
    mesh.Paint(Gold).Panel({-0.44f, 1.64f, Front + 0.025f}, {0.05f, 0.13f}, Axis::Forward);

    mesh.Glow(0.8f).Paint(DarkGold, Lightning);
    AddBolt(mesh, {0, 2.5f, 0}, 0.75f);
    mesh.Glow(0.4f).Paint(Cream);
    OnBothSides([&](float side) {
        // The quarter turn makes the bolt face outwards from the side wall. Its centre at 0.6 lies
        // inside the wall, which is at 0.65.
        mesh.Push({side * 0.6f, 1.25f, 0}, Euler(0, side * 90, 0), {1, 1, 0.6f});
        AddBolt(mesh, {}, 1);
        mesh.Pop();
    });
}

void ModelEnergyExchanger(MeshBuilder& mesh)
{
    constexpr Color Violet = Color::Hex(0x7C5CE6);
    constexpr float TankX = -0.42f;
    constexpr float HopperX = 0.5f;

    mesh.Paint(Ink).Block({}, {1.8f, 0.14f, 1.4f});
    mesh.Paint(Violet.Shaded(0.7f), Violet).BevelledBox({0, 0.6f, 0}, {1.7f, 0.95f, 1.25f}, 0.1f);
    mesh.Paint(Ink).Box({0, 0.62f, 0.62f}, {1.35f, 0.56f, 0.05f});

    // The front tells the trade: a coin, an arrow, a bolt.
    AddCoin(mesh.Glow(0.7f), {0.42f, 0.62f, 0.65f}, 0.19f, Euler(90, 0, 0));
    // The arrow runs from the coin's side to the bolt's; swapping its two end points would reverse
    // the trade that it shows.
    mesh.Paint(Cream).Cone({0.1f, 0.62f, 0.63f}, {-0.14f, 0.62f, 0.63f}, 0.12f, 4);
    AddBolt(mesh.Paint(Neon), {-0.42f, 0.62f, 0.64f}, 0.44f);

    mesh.Glow(0).Paint(Steel).Cylinder({TankX, 1.05f, 0}, {TankX, 1.22f, 0}, 0.43f, 10);
    mesh.Lathe({TankX, 2.05f, 0}, {{0, 0}, {0.43f, 0}, {0.43f, 0}, {0.4f, 0.14f}, {0.15f, 0.28f}, {0, 0.28f}}, 10);
    mesh.Cylinder({TankX, 1.4f, -0.1f}, {HopperX, 1.22f, -0.1f}, 0.07f, 6);
    // Starts on the tank's base at 1.22 and is 0.83 high, so it ends at 2.05, where the lid
    // begins. Change the three together.
    mesh.Glow(0.9f)
        .Paint(Color::Hex(0x1F8FFF), Color::Hex(0xB8FBFF))
        .Lathe({TankX, 1.22f, 0}, {{0.34f, 0}, {0.34f, 0.83f}}, 10);
    AddBolt(mesh.Paint(DarkGold, Lightning), {TankX, 2.68f, 0}, 0.7f);

    mesh.Glow(0).Paint(DarkGold, Gold).TaperedCylinder({HopperX, 1.05f, 0}, {HopperX, 1.55f, 0}, 0.13f, 0.36f);
    // A dark disc 0.01 above the rim at 1.55 stands in for the hopper's opening.
    mesh.Paint(Ink).Disc({HopperX, 1.56f, 0}, 0.28f, 8);
    AddCoin(mesh.Glow(0.5f), {HopperX, 1.68f, 0}, 0.22f, Euler(80, 20, 0));
}

void ModelGoldMine(MeshBuilder& mesh)
{
    constexpr float Portal = 0.62f;

    mesh.Faceted().Paint(Stone.Shaded(0.65f), Stone.Shaded(1.15f));
    mesh.Dome({0, 0, -0.6f}, {1.7f, 2.7f, 1.15f}, 7).Dome({-1.3f, 0, -0.1f}, {0.75f, 1.5f, 1}, 6);
    mesh.Dome({1.3f, 0, -0.2f}, {0.75f, 1.8f, 1}, 5).Dome({1.45f, 0, 1}, {0.45f, 0.4f, 0.4f}, 5);
    mesh.Block({0, 0, 0.1f}, {1.7f, 1.95f, 0.9f}, {0.9f, 1});
    AddNugget(mesh, {-1.35f, 1.1f, 0.4f}, 0.2f);
    AddNugget(mesh, {1.35f, 1.2f, 0.3f}, 0.24f);
    AddNugget(mesh, {-0.45f, 2.15f, -0.35f}, 0.25f);
    AddNugget(mesh, {-1.2f, 0.12f, 1.2f}, 0.2f);

    // The tunnel is no hole but a dark panel at z 0.57, just in front of the rock block, whose
    // face is at 0.1 + 0.45 = 0.55.
    mesh.Paint(Color::Hex(0x1A1426)).Panel({0, 0.85f, Portal - 0.05f}, {1.3f, 1.7f}, Axis::Forward);
    mesh.Paint(Wood).Box({0, 1.82f, Portal}, {1.95f, 0.26f, 0.3f});
    OnBothSides([&](float side) {
        mesh.Paint(DarkWood, Wood).Block({side * 0.72f, 0, Portal}, {0.22f, 1.7f, 0.24f});
        mesh.Paint(Steel).Block({side * 0.36f, 0.05f, 1.1f}, {0.06f, 0.06f, 1.2f});
    });
    for (const float z : {0.75f, 1.15f, 1.55f})
        mesh.Paint(DarkWood).Block({0, 0, z}, {1, 0.05f, 0.16f});
    mesh.Glow(1).Paint(Lamplight).Box({0.72f, 1.45f, Portal + 0.22f}, {0.18f, 0.24f, 0.18f});
    AddCoin(mesh.Glow(0.5f), {0, 2.2f, Portal}, 0.32f, Euler(80, 0, 0));
    // The wheels rest on the rails: 0.05 for the base, plus 0.2 for the axle, less the radius of
    // 0.14, is 0.11, and the rails' top is at 0.05 + 0.06.
    AddMineCart(mesh.Glow(0), {0, 0.05f, 1.2f});
}

void ModelHouse(MeshBuilder& mesh)
{
    constexpr float HalfWidth = 2.25f;
    constexpr float HalfDepth = 1.9f;
    constexpr float Eaves = 2.7f;
    constexpr float Gable = 1.5f;
    // The gable's slope in degrees, atan(Gable / HalfWidth) = atan(1.5 / 2.25). Recompute it when
    // either changes, or the tiles will leave the roof.
    constexpr float Pitch = 33.7f;

    mesh.Paint(Stone).Block({}, {2 * HalfWidth + 0.2f, 0.3f, 2 * HalfDepth + 0.2f});
    mesh.Block({0, 0, HalfDepth + 0.15f}, {1.6f, 0.16f, 0.5f});
    mesh.Paint(Cream.Shaded(0.85f), Cream).Block({}, {2 * HalfWidth, Eaves, 2 * HalfDepth});
    mesh.Paint(Cream).Prism({0, Eaves + Gable / 2, 0}, {2 * HalfWidth, Gable, 2 * HalfDepth});
    mesh.Paint(DarkWood).Box({0, Eaves, 0}, {2 * HalfWidth + 0.08f, 0.16f, 2 * HalfDepth + 0.08f});
    mesh.Box({0, Eaves + Gable + 0.14f, 0}, {0.3f, 0.2f, 2 * HalfDepth + 0.7f});

    OnBothSides([&](float side) {
        // Three courses of tiles, each lapping over the one below.
        mesh.Push({0, Eaves + Gable + 0.08f, 0}, Euler(0, 0, -side * Pitch));
        // In this frame x runs down the slope from the ridge. The courses are centred at 0.52,
        // 1.52 and 2.52 and are 1.1 wide, so neighbours share 0.1. Each is also 0.04 lower and
        // 0.04 shorter than the last, which keeps their faces apart.
        for (int course = 0; course < 3; ++course)
            mesh.Paint(Red.Shaded(1 - 0.1f * course))
                .Box({side * (0.52f + course), 0.04f - 0.04f * course, 0},
                     {1.1f, 0.14f, 2 * HalfDepth + 0.6f - 0.04f * course});
        mesh.Pop();

        for (const float z : {-HalfDepth, HalfDepth})
            mesh.Paint(DarkWood).Block({side * HalfWidth, 0.3f, z}, {0.2f, Eaves - 0.3f, 0.2f});
        AddWindow(mesh, {side * 1.4f, 1.65f, HalfDepth});
        // AddWindow expects a wall that faces +z, so the frame is turned until the side wall does;
        // HalfWidth then takes the place of the depth.
        mesh.Push({}, Euler(0, side * 90, 0));
        AddWindow(mesh, {0, 1.65f, HalfWidth});
        mesh.Pop();
    });

    mesh.Paint(DarkWood).Block({0, 0.16f, HalfDepth}, {1.2f, 2.1f, 0.24f});
    mesh.Paint(Teal.Shaded(0.8f), Teal).Block({0, 0.16f, HalfDepth}, {0.96f, 1.98f, 0.3f});
    mesh.Paint(Gold).Sphere({-0.3f, 1.15f, HalfDepth + 0.19f}, 0.07f, 5);
    mesh.Paint(DarkWood).Cylinder({0, Eaves + 0.65f, HalfDepth}, {0, Eaves + 0.65f, HalfDepth + 0.05f}, 0.38f, 10);
    mesh.Glow(1).Paint(Lamplight).Cylinder({0, Eaves + 0.65f, HalfDepth}, {0, Eaves + 0.65f, HalfDepth + 0.07f}, 0.28f,
                                           10);
    // The base is sunk into the roof: at the chimney's outer edge, x 1.475, the gable is 0.52
    // above the eaves, so a start at 0.5 leaves no gap.
    mesh.Glow(0).Paint(Stone.Shaded(0.8f), Stone).Block({1.2f, Eaves + 0.5f, -0.8f}, {0.55f, 1.3f, 0.55f});
    mesh.Paint(Ink).Box({1.2f, Eaves + 1.85f, -0.8f}, {0.68f, 0.14f, 0.68f});
}

} // namespace Vardello::Content
