#include "content/town/Nooks.h"

#include "content/town/Props.h"
#include "content/units/CrateModel.h"
#include "content/world/WorldModels.h"

namespace Vardello::Content {

namespace {

/// Fine enough for the props' footprints, and the cell of the navigation mesh.
constexpr float CellSize = 0.25f;
/// Gaps narrower than twice this are closed.
constexpr int CloseReach = 4;
/// How near a fighter's centre comes to a wall: the width of a person, in cells.
constexpr int BodyReach = 2;
/// A spot from which fewer than two straight walks of this length lead away is a nook, within this of a prop.
constexpr float WayOut = 2.5f;
constexpr int PropSurroundings = 12;
/// Filling nooks makes the ground beside them tighter, which can make new ones; this bounds the passes.
constexpr int FillPasses = 6;

/// A square raster of flags over the town, with counts over any square of it in constant time.
class Raster {
public:
    explicit Raster(int size) : size(size), flags(static_cast<std::size_t>(size * size)) {}

    int Size() const { return size; }
    bool At(Vec2i cell) const { return Contains(cell) && flags[Index(cell)]; }
    void Set(Vec2i cell) { flags[Index(cell)] = true; }
    bool Contains(Vec2i cell) const { return cell.x >= 0 && cell.y >= 0 && cell.x < size && cell.y < size; }

    /// The same raster, with each cell set where any (or, for every, all) cells within the reach are set.
    Raster Grown(int reach, bool every) const
    {
        const std::vector<int> sums = SummedArea();
        const auto count = [&](Vec2i min, Vec2i max) {
            const auto sum = [&](Vec2i corner) {
                return sums[static_cast<std::size_t>(corner.y * (size + 1) + corner.x)];
            };
            return sum(max) - sum({min.x, max.y}) - sum({max.x, min.y}) + sum(min);
        };
        Raster grown(size);
        for (int z = 0; z < size; ++z)
            for (int x = 0; x < size; ++x) {
                // Outside the town counts as set, so that its edge closes like a wall.
                const Vec2i min(x - reach, z - reach), max(x + reach + 1, z + reach + 1);
                const Vec2i inMin = glm::max(min, Vec2i(0)), inMax = glm::min(max, Vec2i(size));
                const int outside = (max.x - min.x) * (max.y - min.y) - (inMax.x - inMin.x) * (inMax.y - inMin.y);
                const int set = count(inMin, inMax) + outside;
                if (every ? set == (2 * reach + 1) * (2 * reach + 1) : set > 0)
                    grown.Set({x, z});
            }
        return grown;
    }

private:
    std::size_t Index(Vec2i cell) const { return static_cast<std::size_t>(cell.y * size + cell.x); }

    std::vector<int> SummedArea() const
    {
        std::vector<int> sums(static_cast<std::size_t>((size + 1) * (size + 1)));
        for (int z = 0; z < size; ++z)
            for (int x = 0; x < size; ++x)
                sums[static_cast<std::size_t>((z + 1) * (size + 1) + x + 1)] =
                    flags[Index({x, z})] + sums[static_cast<std::size_t>(z * (size + 1) + x + 1)] +
                    sums[static_cast<std::size_t>((z + 1) * (size + 1) + x)] -
                    sums[static_cast<std::size_t>(z * (size + 1) + x)];
        return sums;
    }

    int size;
    std::vector<bool> flags;
};

Vec2 CenterOf(Vec2i cell)
{
    return (Vec2(cell) + 0.5f) * CellSize;
}

/// How many of eight straight walks from the cell stay off the blocked cells all the way.
int WaysOut(const Raster& blocked, Vec2i cell)
{
    constexpr float Stride = CellSize / 2;
    int ways = 0;
    for (int way = 0; way < 8; ++way) {
        const float angle = glm::radians(45.f * static_cast<float>(way));
        const Vec2 direction(std::cos(angle), std::sin(angle));
        bool clear = true;
        for (float along = Stride; clear && along <= WayOut; along += Stride) {
            const Vec2i passed = glm::floor(CenterOf(cell) / CellSize + direction * (along / CellSize));
            clear = blocked.Contains(passed) && !blocked.At(passed);
        }
        ways += clear;
    }
    return ways;
}

/// Fills the spots among props where a fighter can stand but hardly walk away from.
void FillDeadEnds(Raster& solid, const Raster& surroundings)
{
    for (int pass = 0; pass < FillPasses; ++pass) {
        const Raster blocked = solid.Grown(BodyReach, false);
        std::vector<Vec2i> deadEnds;
        for (int z = 0; z < solid.Size(); ++z)
            for (int x = 0; x < solid.Size(); ++x)
                if (surroundings.At({x, z}) && !blocked.At({x, z}) && WaysOut(blocked, {x, z}) < 2)
                    deadEnds.emplace_back(x, z);
        if (deadEnds.empty())
            return;
        // With a margin, as the mesh's outline cuts corners that the cells keep.
        for (const Vec2i& cell : deadEnds)
            for (int dz = -1; dz <= 1; ++dz)
                for (int dx = -1; dx <= 1; ++dx)
                    if (solid.Contains(cell + Vec2i(dx, dz)))
                        solid.Set(cell + Vec2i(dx, dz));
    }
}

void MarkBox(Raster& raster, Vec2 position, Vec2 size, float yaw = 0)
{
    const Vec2 half = size / 2.f;
    const Quat toLocal = glm::inverse(Euler(0, yaw, 0));
    const float reach = glm::length(half);
    const Vec2i min = glm::floor((position - reach) / CellSize);
    const Vec2i max = glm::ceil((position + reach) / CellSize);
    for (int z = min.y; z < max.y; ++z)
        for (int x = min.x; x < max.x; ++x) {
            const Vec3 local = toLocal * OnGround(CenterOf({x, z}) - position);
            if (raster.Contains({x, z}) && std::abs(local.x) <= half.x && std::abs(local.z) <= half.y)
                raster.Set({x, z});
        }
}

/// The district's objects that walkers go round, beside the props. A person is taken as a little wider than anyone's
/// shoulders.
void MarkObjects(Raster& raster, const AssetNode& objects)
{
    constexpr float Person = 0.9f;
    const std::pair<const char*, float> sizes[] = {{"lamps", WorldModels::LampFootprint},
                                                   {"campfires", 2 * WorldModels::CampfireRadius},
                                                   {"sceneryCrates", CrateSize},
                                                   {"crates", CrateSize},
                                                   {"npcs", Person}};
    for (const auto& [list, size] : sizes)
        for (const AssetNode& entry : objects.Items(list)) {
            if (entry.Get<std::string>("look", "") == "none")
                continue;
            const Vec3 position = entry.Get<Vec3>("position");
            MarkBox(raster, {position.x, position.z}, Vec2(size), entry.Get("yaw", 0.f));
        }
}

/// The posts at both ends of each barrier of the district's zones, which stay when a barrier opens.
void MarkBarrierPosts(Raster& raster, const AssetNode& objects)
{
    for (const AssetNode& zone : objects.Items("mapZones"))
        for (const AssetNode& barrier : zone.Items("barriers")) {
            const Vec3 position = barrier.Get<Vec3>("position");
            const float yaw = barrier.Get("yaw", 0.f);
            for (const float side : {-1.f, 1.f}) {
                const Vec3 post = position + Euler(0, yaw, 0) * Vec3(side * barrier.Get<float>("width") / 2, 0, 0);
                MarkBox(raster, {post.x, post.z}, Vec2(WorldModels::BarrierPostFootprint), yaw);
            }
        }
}

} // namespace

bool BlocksWalking(const PropPlacement& placement, const TownGrid& grid)
{
    return FindProp(placement.kind)->Radius() > 0 && grid.At(placement.position).IsWalkable();
}

std::vector<Rect> FindNooks(const TownPlan& plan, const TownGrid& grid)
{
    const int size = static_cast<int>(static_cast<float>(plan.size) / CellSize);
    Raster solid(size), props(size), propCenters(size);
    for (int z = 0; z < size; ++z)
        for (int x = 0; x < size; ++x)
            if (!grid.At(glm::floor(CenterOf({x, z}))).IsWalkable())
                solid.Set({x, z});
    for (const District& district : plan.districts) {
        MarkObjects(solid, district.objects);
        MarkBarrierPosts(solid, district.objects);
        for (const PropPlacement& placement : district.props)
            if (BlocksWalking(placement, grid)) {
                const Vec2 footprint = FindProp(placement.kind)->footprint;
                MarkBox(solid, placement.position, footprint, placement.yaw);
                MarkBox(props, placement.position, footprint, placement.yaw);
                propCenters.Set(glm::floor(placement.position / CellSize));
            }
    }
    // Closing the solid ground (growing it, then shrinking it back) fills exactly the gaps that are too narrow; only
    // those beside props are the level's to fill, as the streets between the buildings are laid out on purpose.
    const Raster closed = solid.Grown(CloseReach, false).Grown(CloseReach, true);
    const Raster nearProps = props.Grown(2 * CloseReach, false);
    Raster filled = solid;
    for (int z = 0; z < size; ++z)
        for (int x = 0; x < size; ++x)
            if (closed.At({x, z}) && nearProps.At({x, z}))
                filled.Set({x, z});
    FillDeadEnds(filled, propCenters.Grown(PropSurroundings, false));
    return CoverCells(Vec2i(size), CellSize, [&](Vec2i cell) { return filled.At(cell) && !solid.At(cell); });
}

} // namespace Vardello::Content
