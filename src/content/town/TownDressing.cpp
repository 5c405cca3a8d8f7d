#include "content/town/TownDressing.h"

#include "content/town/Props.h"
#include "content/world/CameraRig.h"
#include "engine/core/Random.h"

namespace Vardello::Content {

namespace {

using Cell = TownGrid::Cell;

constexpr float LowestBuilding = 3.4f;
/// Left above the walls for the roof.
constexpr float RoofAllowance = 0.6f;
constexpr int NarrowestLot = 4;
/// Nothing further than this from a street is ever in view.
constexpr int VisibleReach = 16;

/// Every "position" in an objects file, however deep.
void CollectPositions(const AssetNode& node, std::vector<Vec2>& positions)
{
    if (node.Raw().IsArray())
        for (const AssetNode& item : node.Items())
            CollectPositions(item, positions);
    if (!node.Raw().IsObject())
        return;
    for (const AssetNode& member : node.Members()) {
        if (member.Key() == "position")
            positions.emplace_back(member.As<Vec3>().x, member.As<Vec3>().z);
        else
            CollectPositions(member, positions);
    }
}

/// A place where the hero fights: a spawner of enemies, or a quest's fighting zone.
struct FightPlace {
    Vec2 center;
    float reach;
};

std::vector<FightPlace> FindFightPlaces(const TownPlan& plan)
{
    std::vector<FightPlace> fights;
    const auto add = [&fights](const AssetNode& entry, float reach) {
        const Vec3 position = entry.Get<Vec3>("position");
        fights.push_back({{position.x, position.z}, reach});
    };
    for (const District& district : plan.districts) {
        for (const AssetNode& spawner : district.objects.Items("spawners"))
            if (spawner.Get<std::string>("unit") != "crate")
                add(spawner, spawner.Get("radius", 2.f));
        for (const char* zones : {"holdZones", "survivalZones"})
            for (const AssetNode& zone : district.objects.Items(zones))
                add(zone, zone.Has("size") ? zone.Get<Vec2>("size").y / 2 : zone.Get("radius", 3.f));
    }
    return fights;
}

/// How tall a building may stand on the lot without covering the lower third of the view of the camera that follows
/// the hero in the middle of the fight. That camera looks north and down: the ground that this part of the view
/// shows must hold no building, and what stands nearer the camera must stay below the lower edge of the view.
float HeadRoomBefore(const FightPlace& fight, const Rect& lot)
{
    constexpr float Unlimited = std::numeric_limits<float>::infinity();
    // The fighters spread beyond the area, and the view is wider than the area.
    constexpr float Across = 4;
    if (lot.Max().x < fight.center.x - fight.reach - Across || lot.x > fight.center.x + fight.reach + Across)
        return Unlimited;
    const float pitch = glm::radians(CameraPitch);
    const float height = LookHeight + FollowDistance * std::sin(pitch);
    const float cameraZ = fight.center.y - FollowDistance * std::cos(pitch);
    const float lowerEdge = std::tan(pitch + glm::radians(FieldOfView / 2));
    const float lowerThird = std::tan(pitch + glm::radians(FieldOfView / 6));
    const float front = lot.Max().y;
    if (front <= cameraZ || lot.y >= cameraZ + height / lowerThird)
        return Unlimited;
    if (front >= cameraZ + height / lowerEdge)
        return 0;
    return height - lowerEdge * (front - cameraZ);
}

/// Parks and footpaths are lined with trees, not with shops.
bool IsPaved(const Cell& cell)
{
    return cell.IsWalkable() && cell.area->surface != Surface::Lawn && cell.area->surface != Surface::Dirt;
}

class DistrictDresser {
public:
    DistrictDresser(District& district, TownGrid& grid, const std::vector<FightPlace>& fights)
        : district(district), palette(district.palette), grid(grid), fights(fights)
    {
        CollectPositions(district.objects, taken);
        for (const PropPlacement& prop : district.props)
            taken.push_back(prop.position);
        for (const BuildingPlan& landmark : district.buildings)
            taken.emplace_back(landmark.rect.Center().x, landmark.rect.y);
    }

    void Dress()
    {
        // The fronts that face the camera get the first choice of land.
        for (const Vec2i& facing : {Sides[0], Sides[1], Sides[2]})
            ForEachCell(district.rect, [&](Vec2i cell) {
                if (grid.At(cell).IsGarden() && IsPaved(grid.At(cell + facing)))
                    BuildFrontage(cell, facing);
            });
        ForEachCell(district.rect, [this](Vec2i cell) {
            if (grid.At(cell).IsGarden())
                PlantGarden(cell);
            else if (grid.At(cell).IsWalkable())
                FurnishStreet(cell);
        });
    }

private:
    template <class T>
    const T& Pick(const std::vector<T>& choices)
    {
        return choices[random.Range(0, static_cast<int>(choices.size()))];
    }

    /// The lot whose front begins at a cell, and runs east or north from there.
    static Rect Lot(Vec2i cell, Vec2i facing, int width, int depth)
    {
        const Vec2i last = cell + glm::abs(Vec2i(facing.y, facing.x)) * (width - 1) - facing * (depth - 1);
        return Rect::FromMinMax(glm::min(cell, last), glm::max(cell, last) + 1);
    }

    void BuildFrontage(Vec2i cell, Vec2i facing)
    {
        for (int width = random.Range(6, 9); width >= NarrowestLot; --width)
            for (int depth = random.Range(5, 7); depth >= 3; --depth) {
                const Rect lot = Lot(cell, facing, width, depth);
                if (grid.All(lot, &Cell::IsGarden) && HeadRoom(lot) >= LowestBuilding + RoofAllowance)
                    return Build(lot, facing);
            }
    }

    void Build(const Rect& lot, Vec2i facing)
    {
        const float wanted = random.Range(palette.buildingHeights.x, palette.buildingHeights.y);
        const float room = HeadRoom(lot) - RoofAllowance;
        // Taking the choices in turn keeps neighbours from looking alike.
        const std::size_t turn = district.buildings.size();
        const std::string& sign = palette.signs[turn % palette.signs.size()];
        district.buildings.push_back({.rect = lot,
                                      .height = std::min(wanted, room),
                                      .facing = facing,
                                      .wall = palette.walls[turn % palette.walls.size()],
                                      .roof = Pick(palette.roofs),
                                      .awning = Pick(palette.awnings),
                                      .roofKind = room < wanted + 1 ? RoofKind::Flat : Pick(palette.roofKinds),
                                      .front = sign.empty() ? FrontKind::House : FrontKind::Shop,
                                      .sign = sign});
        grid.Occupy(district.buildings.back());
    }

    void PlantGarden(Vec2i cell)
    {
        const float density = grid.IsNearStreet(cell, 4) ? 0.3f : 0.07f;
        if (random.Value() > density || !grid.IsNearStreet(cell, VisibleReach))
            return;
        const std::string& kind = Pick(palette.gardenProps);
        const Prop& prop = *FindProp(kind);
        const Vec2 place = CellCenter(cell) + random.InsideUnitCircle() * 0.3f;
        const Rect footprint = Rect::FromMinMax(place - prop.Radius() * 0.8f, place + prop.Radius() * 0.8f);
        if (grid.All(footprint, &Cell::IsGarden) && HeadRoom(footprint) + 0.5f >= prop.height &&
            IsClear(place, prop.Radius() + 1))
            Place({kind, place, 90.f * static_cast<float>(random.Range(0, 4))});
    }

    void FurnishStreet(Vec2i cell)
    {
        const auto wall = std::ranges::find_if(Sides, [&](Vec2i side) { return !grid.At(cell + side).IsWalkable(); });
        if (wall == Sides.end() || random.Value() > 0.45f)
            return;
        // Only along a straight stretch of a street that is wide enough to spare the room.
        const Vec2i along(wall->y, wall->x);
        for (const int step : {-1, 1})
            if (grid.At(cell + *wall + along * step).IsWalkable() || !grid.At(cell + along * step).IsWalkable())
                return;
        if (!grid.At(cell - *wall * 5).IsWalkable() || !IsClear(CellCenter(cell), 3.2f))
            return;
        const std::string& kind = Pick(palette.streetProps);
        const Vec2 place = CellCenter(cell) + Vec2(*wall) * (0.35f - FindProp(kind)->footprint.y / 2);
        Place({kind, place, Yaw(LookRotation(OnGround(*wall)))});
    }

    /// How tall what stands there may be, so as to hide neither the street behind it nor a fight before it.
    float HeadRoom(const Rect& footprint) const
    {
        // Before a fight even the machinery and chimneys on a roof count.
        constexpr float RoofTop = 1;
        float room = grid.HeadRoom(footprint);
        for (const FightPlace& fight : fights)
            room = std::min(room, HeadRoomBefore(fight, footprint) - RoofTop);
        return room;
    }

    bool IsClear(Vec2 place, float distance) const
    {
        return std::ranges::none_of(taken, [&](Vec2 other) { return Distance(place, other) < distance; });
    }

    void Place(PropPlacement prop)
    {
        taken.push_back(prop.position);
        district.props.push_back(std::move(prop));
    }

    District& district;
    const Palette& palette;
    TownGrid& grid;
    const std::vector<FightPlace>& fights;
    RandomStream random;
    std::vector<Vec2> taken;
};

} // namespace

void DressTown(TownPlan& plan, TownGrid& grid)
{
    const std::vector<FightPlace> fights = FindFightPlaces(plan);
    for (District& district : plan.districts)
        DistrictDresser(district, grid, fights).Dress();
}

} // namespace Vardello::Content
