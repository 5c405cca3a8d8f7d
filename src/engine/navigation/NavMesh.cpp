#include "engine/navigation/NavMesh.h"

#include "engine/core/Global.h"
#include "engine/navigation/NavWorld.h"

namespace Engine {

namespace {

constexpr int MaxCorners = 256;

/// A route through large polygons can swing wide; this drops each corner that can be walked past in a straight line.
void CutCorners(std::vector<Vec3>& corners)
{
    for (std::size_t i = 1; i + 1 < corners.size();) {
        if (NavMesh::Raycast(corners[i - 1], corners[i + 1]))
            ++i;
        else
            corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

} // namespace

float NavPath::Length() const
{
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i)
        length += Distance(corners[i - 1], corners[i]);
    return length;
}

std::optional<Vec3> NavMesh::Sample(Vec3 point, float maxDistance)
{
    const auto nearest = Global<NavWorld>().Nearest(point, maxDistance);
    return nearest ? std::optional(nearest->position) : std::nullopt;
}

std::optional<Vec3> NavMesh::Raycast(Vec3 from, Vec3 to)
{
    NavWorld& world = Global<NavWorld>();
    const auto start = world.Nearest(from, NavWorld::StartReach);
    if (!start)
        return from;
    const auto hit = world.Raycast(*start, to);
    if (!hit)
        return std::nullopt;

    // A goal on the very edge of the mesh, such as someone pressed against a wall, gets a second look from just inside.
    const auto goal = world.Nearest(to, 0.05f);
    return goal && !world.Raycast(*start, world.Inset(*goal)) ? std::nullopt : hit;
}

NavPath NavMesh::CalculatePath(Vec3 from, Vec3 to)
{
    NavWorld& world = Global<NavWorld>();
    const auto start = world.Nearest(from, NavWorld::StartReach);
    const auto goal = world.Nearest(to, NavWorld::GoalReach);
    if (!start || !goal)
        return {};
    const NavRoute route = world.FindRoute(*start, *goal);
    if (route.status == NavPathStatus::Invalid)
        return {};

    NavPath path{route.status, std::vector<Vec3>(MaxCorners)};
    int count = 0;
    world.Query().findStraightPath(&start->position.x, &route.end.x, route.polygons.data(), route.count,
                                   &path.corners[0].x, nullptr, nullptr, &count, MaxCorners);
    path.corners.resize(count);
    CutCorners(path.corners);
    return path;
}

} // namespace Engine
