/*
 * Keeps a tiled Detour mesh in step with the level and its obstacles, and answers point, ray and
 * route queries on it. Changes only put tile numbers in a stale set; Refresh rebuilds those tiles
 * on a few threads and raises the revision. Polygon references can die in a rebuild, so a caller
 * that holds some compares revisions first. Nearest refreshes by itself, whereas the ray and route
 * queries rely on points found since the last change.
 */
#include "engine/navigation/NavWorld.h"

#include "engine/core/Frame.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <future>
#include <stdexcept>

namespace Engine {

namespace {

// A search that runs out of nodes still yields the path to the polygon nearest the goal so far,
// which FindRoute reports as Partial.
constexpr int MaxSearchNodes = 8192;
/// Detour shares these bits of a reference between its tile and its polygon.
constexpr int ReferenceBits = 22;
// Counts the calling thread too.
constexpr std::size_t MaxBakeThreads = 4;
constexpr std::size_t TilesPerThread = 16;
/// An obstacle that has moved less than this keeps its hole.
constexpr float ObstacleSlack = 0.1f;
/// A ray that ends this near its goal has reached it.
constexpr float ArrivalSlack = 0.05f;

// The comparison is with the hole last cut, not with the last frame's pose, so a slow drift adds
// up until it passes the slack.
bool IsSameHole(const Solid& a, const Solid& b)
{
    return Distance(a.center, b.center) < ObstacleSlack && Distance(a.extents, b.extents) < ObstacleSlack &&
           Angle(a.rotation, b.rotation) < 2;
}

// The threads draw indices from one counter and each writes only the slots it drew, so the results
// need no lock and keep the order of the tiles.
std::vector<NavTileData> BuildTiles(const NavTileBuilder& builder, const std::vector<int>& tiles,
                                    const std::vector<Solid>& holes)
{
    std::vector<NavTileData> built(tiles.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < tiles.size(); i = next++)
            built[i] = builder.Build(tiles[i], holes);
    };

    std::vector<std::future<void>> others;
    // 40 tiles give 40 / 16 = 2 threads, thus one helper; below 32 there is none, and from 64 on
    // there are three.
    while (others.size() + 1 < std::min(MaxBakeThreads, tiles.size() / TilesPerThread))
        others.push_back(std::async(std::launch::async, work));
    work();
    // Waits for the helper, and passes on an exception that it threw.
    for (std::future<void>& other : others)
        other.get();
    return built;
}

} // namespace

// The callback holds this object's address, so the world must not move while it can still run.
NavWorld::NavWorld()
{
    AddFrameSystem(FramePhase::AfterUpdate, [this] { FollowObstacles(); });
}

void NavWorld::SetGeometry(NavGeometry geometry)
{
    ++revision;
    // These numbers belong to the old builder's grid and mean nothing in the next one.
    staleTiles.clear();
    mesh.reset();
    builder.reset();
    if (geometry.floors.empty())
        return;

    builder.emplace(std::move(geometry));
    const Vec3 origin = builder->Origin();
    // Detour gives each count whole bits, so both are powers of two that share the 22. With 300
    // tiles it is 512, or 9 bits, which leaves 8192 polygons for each tile.
    const unsigned maxTiles = std::bit_ceil(static_cast<unsigned>(builder->TileCount()));
    const dtNavMeshParams params{{origin.x, origin.y, origin.z},
                                 builder->TileSize(),
                                 builder->TileSize(),
                                 static_cast<int>(maxTiles),
                                 static_cast<int>((1u << ReferenceBits) / maxTiles)};
    // The query keeps a pointer to the mesh, so it is bound again whenever the mesh is replaced.
    if (dtStatusFailed(mesh.emplace().init(&params)) || dtStatusFailed(query.init(&*mesh, MaxSearchNodes)))
        throw std::runtime_error("The level is too large for a navigation mesh");
    for (int tile = 0; tile < builder->TileCount(); ++tile)
        staleTiles.insert(tile);
}

void NavWorld::Add(NavObstacle& obstacle)
{
    // The hole stays empty until FollowObstacles reads the pose; the flag makes the next Refresh
    // do that without waiting for the end of the frame.
    carvings.push_back({&obstacle});
    hasNewObstacles = true;
}

void NavWorld::Remove(NavObstacle& obstacle)
{
    // The obstacle must have been added, as the result is used unchecked.
    const auto carving = std::ranges::find(carvings, &obstacle, &Carving::obstacle);
    // Comes before the erasure, which destroys the hole. The rebuilt tiles then close over the
    // place.
    if (carving->hole)
        Invalidate(*carving->hole);
    carvings.erase(carving);
}

void NavWorld::Invalidate(const Solid& solid)
{
    // Without a mesh nothing is marked, and nothing is lost: SetGeometry marks every tile of a new
    // one.
    if (builder)
        for (const int tile : builder->TilesNear(solid))
            staleTiles.insert(tile);
}

void NavWorld::FollowObstacles()
{
    hasNewObstacles = false;
    for (Carving& carving : carvings) {
        const SceneObject& object = carving.obstacle->Object();
        // The new version is stored even when the hole is kept. A new obstacle gets past this test
        // whatever its version, as it has no hole yet.
        if (std::exchange(carving.poseVersion, object.PoseVersion()) == object.PoseVersion() && carving.hole)
            continue;
        const Solid hole = Solid::Box(object.TransformPoint(carving.obstacle->center),
                                      carving.obstacle->size * object.WorldScale() * 0.5f, object.Rotation());
        if (carving.hole && IsSameHole(*carving.hole, hole))
            continue;
        // The tiles under the old hole must be filled in as well as those under the new one cut.
        if (carving.hole)
            Invalidate(*carving.hole);
        Invalidate(carving.hole.emplace(hole));
    }
}

void NavWorld::RebuildStaleTiles()
{
    const std::vector<int> tiles(staleTiles.begin(), staleTiles.end());
    staleTiles.clear();
    ++revision;

    std::vector<Solid> holes;
    // Every hole is set by now, because Refresh runs FollowObstacles first when an obstacle is
    // new.
    for (const Carving& carving : carvings)
        holes.push_back(*carving.hole);
    std::vector<NavTileData> built = BuildTiles(*builder, tiles, holes);

    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const Vec2i at = builder->TileCoordinates(tiles[i]);
        // Goes first, as Detour refuses a tile where one already stands. Where there was none the
        // reference is 0 and the call does nothing.
        mesh->removeTile(mesh->getTileRefAt(at.x, at.y, 0), nullptr, nullptr);
        NavTileData& data = built[i];
        // On success the mesh owns the bytes and frees them with the tile; on failure they stay
        // with the pointer here. An empty tile leaves a gap.
        if (data.bytes && dtStatusSucceed(mesh->addTile(data.bytes.get(), data.size, DT_TILE_FREE_DATA, 0, nullptr)))
            data.bytes.release();
    }
}

int NavWorld::Refresh()
{
    // Must precede the check for stale tiles, since it adds to them and cuts the holes that the
    // rebuild reads.
    if (hasNewObstacles)
        FollowObstacles();
    if (!staleTiles.empty())
        RebuildStaleTiles();
    return revision;
}

std::optional<NavPoint> NavWorld::Nearest(Vec3 point, float maxDistance)
{
    Refresh();
    if (!mesh)
        return std::nullopt;

    // Most points are on the mesh already, and a small search is far cheaper.
    for (const float reach : {std::min(0.5f, maxDistance), maxDistance}) {
        // The search covers a box, whose corners lie farther off than the reach. For a reach of 3,
        // ground 3 away along two axes is found but is 4.24 away, so the distance check refuses
        // it.
        const Vec3 extents(reach + 0.001f);
        NavPoint found;
        query.findNearestPoly(&point.x, &extents.x, &filter, &found.polygon, &found.position.x);
        if (found.polygon != 0 && Distance(point, found.position) <= extents.x)
            return found;
    }
    return std::nullopt;
}

Vec3 NavWorld::Inset(const NavPoint& point) const
{
    const dtMeshTile* tile = nullptr;
    const dtPoly* polygon = nullptr;
    // This look-up does not check the reference, so the point must come from the present mesh.
    mesh->getTileAndPolyByRefUnsafe(point.polygon, &tile, &polygon);
    Vec3 sum;
    for (int i = 0; i < polygon->vertCount; ++i) {
        const float* vertex = &tile->verts[polygon->verts[i] * 3];
        sum += Vec3(vertex[0], vertex[1], vertex[2]);
    }
    // The polygons are convex, so the mean of their corners lies inside.
    return MoveTowards(point.position, sum / static_cast<float>(polygon->vertCount), 0.01f);
}

std::optional<Vec3> NavWorld::Raycast(const NavPoint& from, Vec3 to) const
{
    const Vec3 start = Inset(from);
    dtRaycastHit hit{};
    query.raycast(from.polygon, &start.x, &to.x, &filter, 0, &hit);
    // The fraction runs over the whole ray: on one of length 10, 0.996 leaves 0.04 and counts as
    // clear, while 0.99 leaves 0.1 and is a hit.
    if (hit.t >= 1 || (1 - hit.t) * Length(Flat(to - start)) < ArrivalSlack)
        return std::nullopt;
    return start + Flat(to - start) * hit.t;
}

NavRoute NavWorld::FindRoute(const NavPoint& from, const NavPoint& to) const
{
    NavRoute route;
    route.end = to.position;
    route.status = NavPathStatus::Complete;

    // A clear line is cheaper than a search, and straighter than its result where polygons are large.
    const Vec3 start = Inset(from), goal = Inset(to);
    dtRaycastHit line{};
    line.path = route.polygons.data();
    line.maxPath = NavRoute::MaxPolygons;
    // The ray ignores height and may end on another storey, hence the check that its last polygon
    // is the goal's.
    query.raycast(from.polygon, &start.x, &goal.x, &filter, 0, &line);
    route.count = line.pathCount;
    if (line.t >= 1 && route.count > 0 && route.polygons[route.count - 1] == to.polygon)
        return route;

    query.findPath(from.polygon, to.polygon, &from.position.x, &to.position.x, &filter, route.polygons.data(),
                   &route.count, NavRoute::MaxPolygons);
    if (route.count == 0) {
        route.status = NavPathStatus::Invalid;
    } else if (const dtPolyRef last = route.polygons[route.count - 1]; last != to.polygon) {
        // Either the goal cannot be reached or the path was cut short, as at 512 polygons. The end
        // moves to the point of the last polygon nearest the goal, so that it lies on the path.
        route.status = NavPathStatus::Partial;
        query.closestPointOnPoly(last, &to.position.x, &route.end.x, nullptr);
    }
    return route;
}

} // namespace Engine
