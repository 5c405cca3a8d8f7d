#pragma once

// Private to the navigation folder: this header brings in Detour.
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavTileBuilder.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <array>
#include <set>

namespace Engine {

class NavObstacle;

/// A place on the mesh.
struct NavPoint {
    dtPolyRef polygon = 0;
    Vec3 position;
};

/// The polygons that lead from one place to, or towards, another.
struct NavRoute {
    static constexpr int MaxPolygons = 512;

    std::array<dtPolyRef, MaxPolygons> polygons;
    int count = 0;
    Vec3 end;
    NavPathStatus status = NavPathStatus::Invalid;
};

/// The navigation mesh with its obstacles. Tiles are built when they are next needed, so a burst of changes costs once.
class NavWorld {
public:
    /// How far from the mesh the start of a path, and its goal, may lie.
    static constexpr float StartReach = 3;
    static constexpr float GoalReach = 8;

    NavWorld();

    /// Replaces the mesh; without floors there is none.
    void SetGeometry(NavGeometry geometry);
    void Add(NavObstacle& obstacle);
    void Remove(NavObstacle& obstacle);

    /// Brings the mesh up to date, and returns a number that changes whenever the mesh does.
    int Refresh();
    std::optional<NavPoint> Nearest(Vec3 point, float maxDistance);
    /// The rest work on points found since the last change.
    std::optional<Vec3> Raycast(const NavPoint& from, Vec3 to) const;
    NavRoute FindRoute(const NavPoint& from, const NavPoint& to) const;
    /// The point, moved a hair towards the middle of its polygon: a ray along the very edge of the mesh may fall off
    /// it.
    Vec3 Inset(const NavPoint& point) const;

    dtNavMeshQuery& Query() { return query; }
    const dtQueryFilter& Filter() const { return filter; }

private:
    struct Carving {
        /// It removes itself when it is switched off.
        NavObstacle* obstacle;
        /// Nothing until its hole has been cut.
        std::optional<Solid> hole;
        std::uint32_t poseVersion = 0;
    };

    void Invalidate(const Solid& solid);
    void FollowObstacles();
    void RebuildStaleTiles();

    std::optional<NavTileBuilder> builder;
    std::optional<dtNavMesh> mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
    std::vector<Carving> carvings;
    bool hasNewObstacles = false;
    std::set<int> staleTiles;
    int revision = 0;
};

} // namespace Engine
