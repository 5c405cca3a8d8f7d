#include "engine/navigation/NavWalker.h"

#include "engine/core/Global.h"
#include "engine/core/Time.h"

#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <array>

namespace Engine {

namespace {

/// A shorter move by something else slides along the mesh, so that a knockback cannot pass through a wall; a longer one
/// is a teleport.
constexpr float LongestSlide = 2.5f;
/// How far it looks for ground when an obstacle appears on top of it.
constexpr float EvictionReach = 12;
/// A goal that keeps moving is dragged along the old path, which is planned anew after this long or this far.
constexpr double ReplanSeconds = 0.5;
constexpr float ReplanDistance = 3;
constexpr int MeasuredCorners = 32;
constexpr float ShortcutRange = 25;

} // namespace

NavWalker::NavWalker() : world(Global<NavWorld>())
{
    // The corridor wants room for one polygon more than it is given.
    corridor.init(NavRoute::MaxPolygons + 1);
}

Vec3 NavWalker::Position() const
{
    return glm::make_vec3(corridor.getPos());
}

bool NavWalker::Land(Vec3 position, float reach)
{
    const auto point = world.Nearest(position, reach);
    onMesh = point.has_value();
    moved = true;
    if (point)
        corridor.reset(point->polygon, &point->position.x);
    if (!onMesh || (HasPath() && !Plan()))
        status = NavPathStatus::Invalid;
    return onMesh;
}

bool NavWalker::Place(Vec3 position)
{
    status = NavPathStatus::Invalid;
    meshRevision = world.Refresh();
    lastObjectPosition = position;
    return Land(position, NavWorld::StartReach);
}

bool NavWalker::Sync(Vec3 objectPosition)
{
    const int revision = world.Refresh();
    const bool meshChanged = std::exchange(meshRevision, revision) != revision;
    const bool displaced = std::exchange(lastObjectPosition, objectPosition) != objectPosition;
    if (!meshChanged && !displaced)
        return onMesh;

    const bool nearby = onMesh && Distance(objectPosition, Position()) < LongestSlide;
    if (meshChanged && nearby)
        Land(Position(), EvictionReach);
    if (!nearby)
        Land(objectPosition, NavWorld::StartReach);
    else if (displaced && onMesh)
        Slide(objectPosition - Position());
    return onMesh;
}

NavWalker::SurfaceWalk NavWalker::WalkSurface(Vec3 delta) const
{
    const Vec3 wanted = Position() + Flat(delta);
    SurfaceWalk walk{.reached = Position()};
    walk.status = world.Query().moveAlongSurface(corridor.getFirstPoly(), corridor.getPos(), &wanted.x, &world.Filter(),
                                                 &walk.reached.x, walk.crossed.data(), &walk.count, MaxCrossed);
    return walk;
}

void NavWalker::Slide(Vec3 delta)
{
    const SurfaceWalk walk = WalkSurface(delta);
    if (dtStatusFailed(walk.status))
        return;
    // A walk longer than it can record is taken up afresh where it ended.
    if (dtStatusDetail(walk.status, DT_BUFFER_TOO_SMALL))
        Land(walk.reached, NavWorld::StartReach);
    else
        Enter(std::span(walk.crossed.data(), walk.count), walk.reached);
    if (!HasPath())
        ResetPath();
    moved = true;
    measured = false;
}

Vec3 NavWalker::SlideEnd(Vec3 delta) const
{
    const SurfaceWalk walk = WalkSurface(delta);
    return dtStatusFailed(walk.status) ? Position() : walk.reached;
}

void NavWalker::Enter(std::span<const dtPolyRef> crossed, Vec3 reached)
{
    if (crossed.empty())
        return;
    // On top of the ground, as the walk keeps only to its outline.
    world.Query().getPolyHeight(crossed.back(), &reached.x, &reached.y);
    if (!HasPath())
        return corridor.reset(crossed.back(), &reached.x);

    // The path goes on from the last of its polygons that the walk crossed.
    std::array<dtPolyRef, NavRoute::MaxPolygons> path;
    const int kept = std::min(corridor.getPathCount(), NavRoute::MaxPolygons);
    std::copy_n(corridor.getPath(), kept, path.begin());
    const int count = dtMergeCorridorStartMoved(path.data(), kept, NavRoute::MaxPolygons, crossed.data(),
                                                static_cast<int>(crossed.size()));
    const Vec3 target = glm::make_vec3(corridor.getTarget());
    corridor.reset(path[0], &reached.x);
    corridor.setCorridor(&target.x, path.data(), count);
}

bool NavWalker::HeadFor(Vec3 target)
{
    if (HasPath() && (target == destination || NudgeGoal(target))) {
        destination = target;
        return true;
    }
    destination = target;
    if (!Plan())
        ResetPath();
    return HasPath();
}

bool NavWalker::NudgeGoal(Vec3 target)
{
    if (Time::PreciseNow(Clock::Scaled) - planTime > ReplanSeconds ||
        Distance(target, plannedDestination) > ReplanDistance)
        return false;
    corridor.moveTargetPosition(&target.x, &world.Query(), &world.Filter());
    measured = false;
    // A path that got there must still do so. One that did not is the costliest to plan, and waits its turn.
    return status == NavPathStatus::Partial || Length(Flat(glm::make_vec3(corridor.getTarget()) - target)) < 0.1f;
}

bool NavWalker::Plan()
{
    const auto goal = world.Nearest(destination, NavWorld::GoalReach);
    if (!goal)
        return false;
    const NavRoute route = world.FindRoute({corridor.getFirstPoly(), Position()}, *goal);
    status = route.status;
    if (!HasPath())
        return false;

    corridor.setCorridor(&route.end.x, route.polygons.data(), route.count);
    plannedDestination = destination;
    planTime = Time::PreciseNow(Clock::Scaled);
    measured = false;
    return true;
}

void NavWalker::ResetPath()
{
    status = NavPathStatus::Invalid;
    const Vec3 position = Position();
    corridor.reset(corridor.getFirstPoly(), &position.x);
}

void NavWalker::MeasurePath()
{
    if (std::exchange(measured, true))
        return;
    std::array<Vec3, MeasuredCorners> corners;
    std::array<unsigned char, MeasuredCorners> flags;
    std::array<dtPolyRef, MeasuredCorners> polygons;
    const int count = corridor.findCorners(&corners[0].x, flags.data(), polygons.data(), MeasuredCorners,
                                           &world.Query(), &world.Filter());

    const Vec3 end = glm::make_vec3(corridor.getTarget());
    nextCorner = count > 0 ? corners[0] : end;
    remainingDistance = 0;
    Vec3 reached = Position();
    for (int i = 0; i < count; ++i)
        remainingDistance += Distance(std::exchange(reached, corners[i]), corners[i]);
    remainingDistance += Distance(reached, end);

    if (count > 1)
        corridor.optimizePathVisibility(&corners[1].x, ShortcutRange, &world.Query(), &world.Filter());
}

Vec3 NavWalker::NextCorner()
{
    MeasurePath();
    return nextCorner;
}

float NavWalker::RemainingDistance()
{
    if (!HasPath())
        return 0;
    MeasurePath();
    return remainingDistance;
}

} // namespace Engine
