/*
 * Turns floors and walls into Detour navigation tiles, one at a time. The constructor measures the
 * floors and lays a grid of square tiles over them; Build then rasterises the floors of one tile,
 * marks out walls and obstacles, shrinks the walkable area by the agent's radius and traces the
 * rest into polygons, which ToDetour packs. Build changes nothing in the builder, so a tile can be
 * built again whenever obstacles differ, and TilesNear tells which tiles a solid concerns. A
 * failed step throws.
 */
#include "engine/navigation/NavTileBuilder.h"

#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <array>
#include <stdexcept>

namespace Engine {

namespace {

// With cells of 0.25 a tile is 12 wide.
constexpr int TileCells = 48;
constexpr float CellHeight = 0.05f;
/// In cells: how far an edge of the mesh may stray from the wall that it follows, and the smallest island kept.
constexpr float EdgeError = 1.1f;
constexpr int SmallestIsland = 16;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded)
{
    if (!succeeded)
        throw std::runtime_error("A tile of the navigation mesh could not be built");
}

/// The corners of the box's upper face, in order around it.
std::array<Vec3, 4> TopFace(const Solid& box)
{
    const auto corner = [&](float x, float z) { return box.center + box.rotation * (box.extents * Vec3(x, 1, z)); };
    return {corner(-1, -1), corner(-1, 1), corner(1, 1), corner(1, -1)};
}

void RasterizeFloor(rcContext& context, const Solid& floor, rcHeightfield& field)
{
    // Recast rounds heights up to the next cell; half a cell lower, a level floor comes out where it really is.
    std::array<Vec3, 4> face = TopFace(floor);
    for (Vec3& corner : face)
        corner.y -= CellHeight / 2;
    // The face is split along its diagonal, and marked walkable whatever its slope.
    Require(rcRasterizeTriangle(&context, &face[0].x, &face[1].x, &face[2].x, RC_WALKABLE_AREA, field));
    Require(rcRasterizeTriangle(&context, &face[0].x, &face[2].x, &face[3].x, RC_WALKABLE_AREA, field));
}

void Block(rcContext& context, Solid wall, float headroom, rcCompactHeightfield& field)
{
    const Bounds bounds = wall.WorldBounds();
    // The upper face of a box tilted by more than about 8 degrees no longer outlines it from
    // above, so its upright bounding box stands in.
    if ((wall.rotation * Axis::Up).y < 0.99f)
        wall = Solid::Box(bounds.center, bounds.extents);
    // A wall thinner than a cell could pass between the cells' centres.
    wall.extents = glm::max(wall.extents, Vec3(field.cs * 0.75f));
    const std::array<Vec3, 4> outline = TopFace(wall);
    // Ground is blocked from the headroom below the wall's underside up to its top: for a beam
    // from 2.5 to 3 and an agent of height 2 that is 0.5 to 3, and a floor at 0 stays open.
    rcMarkConvexPolyArea(&context, &outline[0].x, 4, bounds.Min().y - headroom, bounds.Max().y, RC_NULL_AREA, field);
}

NavTileData ToDetour(rcPolyMesh& mesh, Vec2i tile, const NavMeshSettings& settings)
{
    // Recast leaves the flags to the caller, and Detour's default filter passes over polygons
    // without any.
    std::fill_n(mesh.flags, mesh.npolys, 1);
    dtNavMeshCreateParams params{};
    params.verts = mesh.verts;
    params.vertCount = mesh.nverts;
    params.polys = mesh.polys;
    params.polyAreas = mesh.areas;
    params.polyFlags = mesh.flags;
    params.polyCount = mesh.npolys;
    params.nvp = mesh.nvp;
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    params.walkableClimb = settings.stepHeight;
    params.tileX = tile.x;
    params.tileY = tile.y;
    rcVcopy(params.bmin, mesh.bmin);
    rcVcopy(params.bmax, mesh.bmax);
    params.cs = mesh.cs;
    params.ch = mesh.ch;

    NavTileData data;
    unsigned char* bytes = nullptr;
    Require(dtCreateNavMeshData(&params, &bytes, &data.size));
    // From here the bytes belong to data, which frees them with dtFree, the counterpart of
    // Detour's allocation.
    data.bytes.reset(bytes);
    return data;
}

} // namespace

void NavTileData::Free::operator()(unsigned char* data) const
{
    dtFree(data);
}

NavTileBuilder::NavTileBuilder(NavGeometry source) : geometry(std::move(source))
{
    Vec3 min(std::numeric_limits<float>::max());
    Vec3 max = -min;
    for (const Solid& floor : geometry.floors)
        for (const Vec3& corner : TopFace(floor)) {
            min = glm::min(min, corner);
            max = glm::max(max, corner);
        }
    extent = Bounds::FromMinMax(min - Axis::Up, max + Axis::Up * geometry.settings.agentHeight);
    // A floor 30 long needs ceil(30 / 12) = 3 tiles of 12.
    tiles = {std::max(1, CeilToInt(extent.Size().x / TileSize())),
             std::max(1, CeilToInt(extent.Size().z / TileSize()))};
}

float NavTileBuilder::TileSize() const
{
    return TileCells * geometry.settings.cellSize;
}

int NavTileBuilder::RadiusInCells() const
{
    return CeilToInt(geometry.settings.agentRadius / geometry.settings.cellSize);
}

Bounds NavTileBuilder::TileBounds(int tile) const
{
    const Vec2i at = TileCoordinates(tile);
    const Vec3 corner = Origin() + Vec3(at.x, 0, at.y) * TileSize();
    // The border makes neighbouring tiles overlap, so that each sees the walls just beyond its
    // edge that narrow its own ground.
    const Vec3 border = Vec3(1, 0, 1) * (Border() * geometry.settings.cellSize);
    return Bounds::FromMinMax(corner - border, corner + Vec3(TileSize(), extent.Size().y, TileSize()) + border);
}

std::vector<int> NavTileBuilder::TilesNear(const Solid& solid) const
{
    const Bounds bounds = solid.WorldBounds();
    std::vector<int> near;
    // These bounds include the border, so a solid near an edge also reports the tile next door.
    for (int tile = 0; tile < TileCount(); ++tile)
        if (TileBounds(tile).Intersects(bounds))
            near.push_back(tile);
    return near;
}

NavTileData NavTileBuilder::Build(int tile, const std::vector<Solid>& obstacles) const
{
    const NavMeshSettings& settings = geometry.settings;
    const Bounds bounds = TileBounds(tile);
    const Vec3 min = bounds.Min(), max = bounds.Max();
    const int cells = TileCells + 2 * Border();
    rcContext context(false);

    const Owned<rcHeightfield> heights(rcAllocHeightfield(), rcFreeHeightField);
    Require(rcCreateHeightfield(&context, *heights, cells, cells, &min.x, &max.x, settings.cellSize, CellHeight));
    for (const Solid& floor : geometry.floors)
        if (floor.WorldBounds().Intersects(bounds))
            RasterizeFloor(context, floor, *heights);

    const Owned<rcCompactHeightfield> ground(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    // Heights turn into cells of 0.05 here: an agent of 2 needs 40 free cells, and a step of 0.35
    // spans 7.
    Require(rcBuildCompactHeightfield(&context, CeilToInt(settings.agentHeight / CellHeight),
                                      RoundToInt(settings.stepHeight / CellHeight), *heights, *ground));
    // Walls have to be marked before the erosion, which then keeps the agent's radius away from
    // them as from the floor's edges.
    for (const std::vector<Solid>* walls : {&geometry.walls, &obstacles})
        for (const Solid& wall : *walls)
            if (wall.WorldBounds().Intersects(bounds))
                Block(context, wall, settings.agentHeight, *ground);
    Require(rcErodeWalkableArea(&context, RadiusInCells(), *ground));
    // Regions are kept out of the border, which has served its purpose once the erosion is done.
    Require(rcBuildRegionsMonotone(&context, *ground, Border(), SmallestIsland, 400));

    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, *ground, EdgeError, 0, *contours));
    // A tile without walkable ground is a valid, empty result; passed on, it would make
    // dtCreateNavMeshData fail and Require throw.
    if (contours->nconts == 0)
        return {};
    const Owned<rcPolyMesh> mesh(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *mesh));
    return mesh->npolys == 0 ? NavTileData{} : ToDetour(*mesh, TileCoordinates(tile), settings);
}

} // namespace Engine
