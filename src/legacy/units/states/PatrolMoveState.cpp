/*
 * Picks a patrol point on entry, walks the unit there and hands it back to PatrolIdle on arrival.
 * When no point is found, or the patrol has to end, the unit goes to Idle instead. The chosen
 * point is kept in the state's data, where each update compares it with the unit's position.
 */
#include "legacy/units/states/PatrolMoveState.h"

#include "engine/character/Character.h"
#include "engine/character/CharacterMotion.h"
#include "engine/navigation/NavMesh.h"
#include "legacy/units/Unit.h"
#include "legacy/units/spawners/Spawner.h"
#include "legacy/units/states/IdleState.h"
#include "legacy/units/states/PatrolIdleState.h"
#include "legacy/units/states/UnitStateSupport.h"
#include "legacy/units/states/UnitStates.h"

namespace Content::Scripts::States::StateVariants {

namespace {
/// How near a patrol point counts as reached.
constexpr float ArrivalTolerance = 0.5f;
constexpr float StopDistance = 0.5f;
} // namespace

bool PatrolMoveState::ShouldExitPatrol(const Units::Unit& unit)
{
    return PatrolIdleState::ShouldExitPatrol(unit);
}

void PatrolMoveState::ExitToIdle(Units::Unit& unit)
{
    StopMotion(unit);
    unit.ChangeState(UnitStates::Idle(), std::make_shared<IdleStateData>());
}

bool PatrolMoveState::TryFindValidPatrolPoint(const Units::Unit& unit, Engine::Vec3& result)
{
    result = {};
    // The camp must exist here; OnEnter tests it before calling.
    const Spawners::Spawner& camp = *unit.Spawner;
    const Engine::Vec3 position = unit.Position();
    for (int attempt = 0; attempt < MAX_ATTEMPTS; ++attempt) {
        // The candidate is asked for at the unit's own height. MAX_ATTEMPTS serves twice, as the
        // limit of this loop and as an argument to each request.
        const Engine::Vec3 candidate = camp.GetFreePointAvoidingOthers(camp.SpawnRadius(), position.y, MAX_ATTEMPTS);
        // Compared as squares, which saves a root: a point 2 away gives 4, below 9, and is
        // skipped, while one exactly 3 away passes.
        if (Engine::SqrLength(candidate - position) < MIN_PATROL_DISTANCE * MIN_PATROL_DISTANCE)
            continue;
        // Tested last, so that a candidate that is too near never costs a path search.
        if (!IsPointReachable(unit, candidate))
            continue;
        result = candidate;
        return true;
    }
    return false;
}

bool PatrolMoveState::IsPointReachable(const Units::Unit& unit, Engine::Vec3 point)
{
    const std::optional<Engine::Vec3> onMesh = Engine::NavMesh::Sample(point, NAVMESH_CHECK_RADIUS);
    if (!onMesh)
        return false;
    // The path is measured to the sampled mesh point, not to the raw one. A path that gets only
    // part of the way does not count.
    return Engine::NavMesh::CalculatePath(unit.Position(), *onMesh).status == Engine::NavPathStatus::Complete;
}

void PatrolMoveState::MoveToPoint(const Units::Unit& unit, const PatrolMoveStateData& data)
{
    WalkTo(unit, data.TargetPosition, StopDistance);
}

bool PatrolMoveState::HasReachedPosition(Engine::Vec3 currentPos, Engine::Vec3 targetPos, float tolerance)
{
    return Engine::SqrLength(currentPos - targetPos) < tolerance * tolerance;
}

void PatrolMoveState::OnEnter(Units::Unit& unit, PatrolMoveStateData& data)
{
    Engine::Vec3 point;
    // The order matters: the search dereferences the camp, so the null test has to come first.
    if (!unit.Spawner || ShouldExitPatrol(unit) || !TryFindValidPatrolPoint(unit, point)) {
        // Changing state from inside an enter works because the machine has already made this
        // state current and stored its data, so the nested change exits it properly.
        ExitToIdle(unit);
        // The unit is already in Idle by now, and going on would start a walk there.
        return;
    }
    data.TargetPosition = point;
    MoveToPoint(unit, data);
}

void PatrolMoveState::OnExit(Units::Unit& unit, PatrolMoveStateData&)
{
    StopMotion(unit);
}

void PatrolMoveState::OnUpdate(Units::Unit& unit, PatrolMoveStateData& data, float)
{
    // Checked before arrival, so a unit that gains a target just as it reaches the point goes to
    // Idle and not into another wait.
    if (ShouldExitPatrol(unit)) {
        ExitToIdle(unit);
        return;
    }
    if (HasReachedPosition(unit.Position(), data.TargetPosition, ArrivalTolerance)) {
        StopMotion(unit);
        unit.ChangeState(UnitStates::PatrolIdle(), std::make_shared<PatrolIdleStateData>());
    }
}

} // namespace Content::Scripts::States::StateVariants
