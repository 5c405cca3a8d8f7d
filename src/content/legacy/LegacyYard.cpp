/*
 * Turns one table of building plans into both the yard's scene objects and the list of roofs, so
 * the two agree on place and colour. Each plan becomes an object with its mesh, wall, sight
 * blocker and door area, whose trigger goes to the construction component. The training stations
 * and the dummy join the same yard.
 */
#include "content/legacy/LegacyYard.h"

#include "content/legacy/LegacyFighters.h"
#include "content/legacy/LegacyProps.h"
#include "content/legacy/LegacyTrainingStations.h"
#include "content/town/Architecture.h"
#include "content/town/Town.h"
#include "content/world/Volumes.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "legacy/units/world/Construction.h"

namespace Vardello::Content {

namespace {

/// How deep the area before a door is in which the player sees the construction's popup.
constexpr float DoorAreaDepth = 3;
/// Where the practice dummy stands: beside the gym's bench, facing the yard.
constexpr Vec3 DummyPosition{-16.5f, 0, 2.4f};

struct YardBuilding {
    std::string constructionKey;
    BuildingPlan plan;
};

/// Side by side along the yard's north edge, their fronts to the south, where the camera stands.
std::vector<YardBuilding> YardBuildings(const Palette& palette)
{
    const auto building = [&palette](Rect rect, float height, int colour, RoofKind roof, FrontKind front,
                                     std::string sign) {
        // Wraps the building's number round each list, so a short palette repeats: with three wall
        // colours, the doctor's 3 gives 3 % 3 = 0, the gym's colour. An empty list gets a fixed
        // colour, since a remainder by zero is undefined.
        const auto pick = [colour](const std::vector<Color>& colours) {
            return colours.empty() ? Color::Hex(0xB8A89A) : colours[colour % colours.size()];
        };
        return BuildingPlan{.rect = rect,
                            .height = height,
                            .wall = pick(palette.walls),
                            .roof = pick(palette.roofs),
                            .awning = pick(palette.awnings),
                            .roofKind = roof,
                            .front = front,
                            .sign = std::move(sign)};
    };
    // Keep these from west to east, as LegacyYardRoofs passes the order on.
    return {
        {"gym", building({-18, 7, 11, 8}, 7, 0, RoofKind::Sawtooth, FrontKind::Hall, "GYM")},
        {"home", building({-4, 6, 8, 7}, 6, 1, RoofKind::Gabled, FrontKind::House, "")},
        {"bed", building({5.5f, 6, 5, 5}, 4, 2, RoofKind::Gabled, FrontKind::House, "")},
        {"doctor", building({12, 6, 8, 7}, 6, 3, RoofKind::Flat, FrontKind::Shop, "DOCTOR")},
    };
}

void AddBuilding(SceneObject& yard, const YardBuilding& building, const Palette& palette)
{
    const Rect& rect = building.plan.rect;
    SceneObject& object = yard.AddChild(building.constructionKey);
    object.SetPosition({rect.Center().x, 0, rect.Center().y});

    MeshBuilder mesh;
    RandomStream random;
    // The plan's rect already holds the building's place, and so does the object, so the mesh is
    // shifted back; otherwise the offset would count twice.
    mesh.Push(-object.Position());
    AddBuildingMesh(mesh, building.plan, palette, random);
    mesh.Pop();
    object.Add<MeshRenderer>(mesh.Build());
    AddWall(object, rect.Size());
    AddLegacySightBlocker(object, rect.Size());

    SceneObject& door = object.AddChild("DoorArea");
    // The front is the rect's low edge: for the gym, at 7, the centre falls at 7 - 1.5 = 5.5 and
    // the area spans 4 to 7.
    door.SetPosition({rect.Center().x, 0, rect.y - DoorAreaDepth / 2});
    AddBoxTrigger(door, rect.width, DoorAreaDepth);

    auto& construction = object.Add<::Content::Scripts::Constructions::Construction>();
    construction.constructionKey = building.constructionKey;
    // Searched from the door, which has just been given its box, because the building itself also
    // has a wall.
    construction.trigger = door.Find<Collider>();
}

const Palette& YardPalette()
{
    // Needs a town plan with at least one district, as front() does not check for an empty list.
    return Town::Get().Plan().districts.front().palette;
}

} // namespace

std::vector<YardRoof> LegacyYardRoofs()
{
    std::vector<YardRoof> roofs;
    for (const YardBuilding& building : YardBuildings(YardPalette()))
        roofs.push_back({building.plan.rect, building.plan.roof});
    return roofs;
}

void AddLegacyYard(SceneObject& level)
{
    SceneObject& yard = level.AddChild("Yard");
    const Palette& palette = YardPalette();
    for (const YardBuilding& building : YardBuildings(palette))
        AddBuilding(yard, building, palette);
    AddLegacyTrainingStations(yard);
    AddLegacyTrainingDummy(yard, DummyPosition, 180);
}

} // namespace Vardello::Content
