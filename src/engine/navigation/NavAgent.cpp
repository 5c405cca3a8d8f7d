/*
 * Joins a scene object to a NavWalker, which holds its place on the mesh and its path and lives
 * only while the agent is enabled. Most commands and queries first go through IsOnNavMesh, which
 * brings walker and object into line, so they also work after something else has moved the object.
 * The walking itself is left to the Crowd, where OnEnable enters the agent.
 */
#include "engine/navigation/NavAgent.h"

#include "engine/core/Global.h"
#include "engine/navigation/Crowd.h"
#include "engine/navigation/NavWalker.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Engine {

// Both are defined here, where NavWalker is a complete type, as the unique_ptr needs.
NavAgent::NavAgent() = default;
NavAgent::~NavAgent() = default;

void NavAgent::OnEnable()
{
    walker = std::make_unique<NavWalker>();
    Global<Crowd>().Add(*this);
}

void NavAgent::OnDisable()
{
    Global<Crowd>().Remove(*this);
    // The path goes with the walker; the ignored agents and the stopped flag survive.
    walker.reset();
    velocity = {};
}

bool NavAgent::IsOnNavMesh() const
{
    if (!walker || !walker->Sync(Object().Position()))
        return false;
    CarryObject();
    return true;
}

void NavAgent::CarryObject() const
{
    // Under a moved or turned parent a position does not read back exactly as it was set, hence the tolerance.
    if (!updatePosition || SqrLength(Object().Position() - walker->Position()) < 1e-9f)
        return;
    Object().SetPosition(walker->Position());
    // The position is read back, not taken from the walker, so that the rounding of a parent's
    // transform is not taken for a move by something else.
    walker->NoteObjectPosition(Object().Position());
}

bool NavAgent::Warp(Vec3 position)
{
    velocity = {};
    const bool placed = walker && walker->Place(position);
    Object().SetPosition(placed ? walker->Position() : position);
    if (walker)
        walker->NoteObjectPosition(Object().Position());
    return placed;
}

void NavAgent::SetIgnored(NavAgent& other, bool ignore)
{
    // Taking the entry out first keeps a repeated call from storing it twice, and clears away
    // agents that are gone.
    std::erase_if(ignored, [&](const Ref<NavAgent>& each) { return !each || each == &other; });
    if (ignore && &other != this)
        ignored.emplace_back(&other);
}

bool NavAgent::Ignores(const NavAgent& other) const
{
    return std::ranges::any_of(ignored, [&](const Ref<NavAgent>& each) { return each == &other; }) ||
           std::ranges::any_of(other.ignored, [&](const Ref<NavAgent>& each) { return each == this; });
}

void NavAgent::Move(Vec3 delta)
{
    if (!IsOnNavMesh())
        return;
    walker->Slide(delta);
    CarryObject();
}

Vec3 NavAgent::MoveEnd(Vec3 delta) const
{
    return IsOnNavMesh() ? walker->SlideEnd(delta) : Object().Position();
}

bool NavAgent::SetDestination(Vec3 target)
{
    return IsOnNavMesh() && walker->HeadFor(target);
}

Vec3 NavAgent::Destination() const
{
    return HasPath() ? walker->Destination() : Object().Position();
}

bool NavAgent::HasPath() const
{
    return PathStatus() != NavPathStatus::Invalid;
}

NavPathStatus NavAgent::PathStatus() const
{
    return IsOnNavMesh() ? walker->Status() : NavPathStatus::Invalid;
}

float NavAgent::RemainingDistance() const
{
    return IsOnNavMesh() ? walker->RemainingDistance() : 0;
}

void NavAgent::ResetPath()
{
    if (IsOnNavMesh())
        walker->ResetPath();
}

} // namespace Engine
