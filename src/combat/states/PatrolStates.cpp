/*
 * Moves units that are not fighting: they idle, walk to a random free point of their spawner's
 * area, and idle again. A target near an idling unit leads to Alert, while one found on setting
 * out or on the walk leads straight to Chase. The way home looks for no target and ends in
 * PatrolIdle, where watching starts again. Both walks go through Approach, which sets the stopping
 * distance that HasArrived later measures against.
 */
#include "combat/states/PatrolStates.h"

#include "combat/states/UnitStates.h"
#include "combat/units/EnemyController.h"
#include "combat/units/Spawner.h"
#include "combat/units/UnitCache.h"
#include "engine/navigation/NavAgent.h"

namespace Vardello::States::StateVariants {

namespace {

constexpr float PatrolStoppingDistance = 2;
constexpr float HomeStoppingDistance = 0.25f;
/// An agent comes to rest at its stopping distance, give or take this much.
constexpr float ArrivalTolerance = 0.05f;
/// A unit this near to home that gains less than so many metres in so many seconds is jammed.
constexpr float JamRadius = 5;
constexpr float JamDistance = 0.25f;
constexpr float JamTime = 1;

void StopAndIdle(Unit& unit)
{
    unit.SetAgentStopped(true);
    unit.ChangeState(UnitStates::PatrolIdle);
}

void Approach(Unit& unit, Vec3 destination, float stoppingDistance)
{
    if (unit.agent) {
        unit.agent->autoBraking = true;
        unit.agent->stoppingDistance = stoppingDistance;
    }
    unit.WalkTo(destination);
}

// No walking agent or no path also counts as arrived, so a unit that cannot walk falls back to
// idling instead of waiting for ever. With the tolerance, a patrol ends at 2.05 or less and a way
// home at 0.3 or less.
bool HasArrived(const Unit& unit)
{
    const NavAgent* agent = unit.WalkingAgent();
    return !agent || !agent->HasPath() || agent->RemainingDistance() <= agent->stoppingDistance + ArrivalTolerance;
}

/// A group that runs home together would otherwise jostle round the one spot for ever, deaf to everything.
bool IsJammed(const NavAgent& agent, ReturnToSpawnerStateData& data, float deltaTime)
{
    const float wayLeft = agent.RemainingDistance();
    if (wayLeft > JamRadius)
        return false;
    // Small gains do not reset the clock: from a best of 4, a reading of 3.8 lets it run on, while
    // 3.7 becomes the new best and restarts it. The best starts at infinity, so the first reading
    // inside the radius always sets it.
    if (wayLeft < data.shortestWayLeft - JamDistance) {
        data.shortestWayLeft = wayLeft;
        data.stalledTime = 0;
    }
    return (data.stalledTime += deltaTime) > JamTime;
}

// The point is first moved to walkable ground within the check radius. Only an invalid path then
// rules it out; any other status will do.
bool IsReachable(const Unit& unit, Vec3 point)
{
    const auto ground = NavMesh::Sample(point, PatrolMoveState::NAVMESH_CHECK_RADIUS);
    return ground && NavMesh::CalculatePath(unit.Object().Position(), *ground).status != NavPathStatus::Invalid;
}

/// Whether the unit stands near the point, or is about to.
bool Occupies(const Unit& unit, Vec3 point)
{
    constexpr float Near = PatrolMoveState::MIN_DISTANCE_TO_OTHER_UNITS;
    if (unit.GroundDistanceTo(point) < Near)
        return true;
    const NavAgent* agent = unit.agent;
    if (!agent)
        return false;

    // A unit still more than 2 from its destination does not claim it yet. One that is stopped,
    // has no path or is nearer than that does, so its destination counts as occupied.
    const bool hasFarToGo =
        agent->HasPath() && !agent->IsStopped() && Distance(agent->Destination(), unit.Object().Position()) > Near;
    return !hasFarToGo && Length(Flat(agent->Destination() - point)) < Near;
}

// The seeker is left out, since its own position or old destination must not bar a point to it.
bool IsTaken(Vec3 point, const Unit& seeker)
{
    return std::ranges::any_of(UnitCache::Instance().Values(), [&](const Unit* other) {
        return other && other != &seeker && other->IsAlive() && Occupies(*other, point);
    });
}

// Only an enemy with a spawner can get a point; for others the loop never starts, and PatrolMove
// sends them back to idling. The plain distance test comes first, which spares near points the
// path search and the scan of all units.
std::optional<Vec3> FindPatrolPoint(const Unit& unit)
{
    const auto* enemy = dynamic_cast<const EnemyController*>(&unit);
    const Spawner* spawner = enemy ? enemy->GetSpawner() : nullptr;
    for (int attempt = 0; spawner && attempt < PatrolMoveState::MAX_ATTEMPTS; ++attempt) {
        const Vec3 point = spawner->GetRandomPointInside();
        const bool isWorthTheWalk =
            Distance(point, Flat(unit.Object().Position())) >= PatrolMoveState::MIN_PATROL_DISTANCE;
        if (isWorthTheWalk && IsReachable(unit, point) && !IsTaken(point, unit))
            return point;
    }
    return std::nullopt;
}

} // namespace

void PatrolIdleState::OnEnter(Unit& unit, PatrolIdleStateData& data) const
{
    const auto* enemy = dynamic_cast<const EnemyController*>(&unit);
    data.timer = enemy ? enemy->patrolInterval : WAIT_TIME;
    unit.SetAgentStopped(true);
}

void PatrolIdleState::OnUpdate(Unit& unit, PatrolIdleStateData& data, float deltaTime) const
{
    // A target outside the aggro radius raises no alert and does not hold up the countdown. When
    // that runs out, PatrolMove chases such a target at once.
    Unit* target = unit.AggroTarget();
    if (target && unit.GroundDistanceTo(target->Object().Position()) <= unit.AggroRadius())
        unit.ChangeState(UnitStates::Alert, {.target = target});
    else if ((data.timer -= deltaTime) <= 0)
        unit.ChangeState(UnitStates::PatrolMove);
}

void PatrolIdleState::OnExit(Unit& unit, PatrolIdleStateData&) const
{
    unit.WarpTo(unit.Object().Position());
}

void PatrolMoveState::OnEnter(Unit& unit, PatrolMoveStateData& data) const
{
    // A target takes precedence, so no point is searched for while there is one.
    if (Unit* target = unit.AggroTarget()) {
        unit.ChangeState(UnitStates::Chase, {.target = target});
    } else if (const auto point = FindPatrolPoint(unit)) {
        data.targetPosition = *point;
        Approach(unit, *point, PatrolStoppingDistance);
    } else {
        StopAndIdle(unit);
    }
}

void PatrolMoveState::OnUpdate(Unit& unit, PatrolMoveStateData& data, float) const
{
    // Arrival is tested before the agent is dereferenced, because a unit without one counts as
    // arrived. The last two branches keep the walk going: a destination changed meanwhile is set
    // back, and a stopped agent is released.
    if (Unit* target = unit.AggroTarget())
        unit.ChangeState(UnitStates::Chase, {.target = target});
    else if (HasArrived(unit))
        StopAndIdle(unit);
    else if (Distance(unit.agent->Destination(), data.targetPosition) > 1e-5f)
        unit.WalkTo(data.targetPosition);
    else
        unit.SetAgentStopped(false);
}

void PatrolMoveState::OnExit(Unit& unit, PatrolMoveStateData&) const
{
    // The wide stopping distance of a patrol must not carry over into the next state.
    unit.ResetStoppingDistance();
}

void ReturnToSpawnerState::OnEnter(Unit& unit, ReturnToSpawnerStateData& data) const
{
    // Without a spawner nothing is set up here, and the first update goes to idling.
    if (!data.spawner)
        return;
    // A run speed of 0 or less leaves the agent's speed as it is.
    if (data.spawner->enemyParams.runSpeed > 0)
        unit.ChangeAgentSpeed(data.spawner->enemyParams.runSpeed);
    Approach(unit, data.spawner->Position(), HomeStoppingDistance);
}

void ReturnToSpawnerState::OnUpdate(Unit& unit, ReturnToSpawnerStateData& data, float deltaTime) const
{
    if (data.spawner)
        unit.WalkTo(data.spawner->Position());
    // The order matters: IsJammed needs an agent, and HasArrived is true for a unit that has none.
    if (!data.spawner || HasArrived(unit) || IsJammed(*unit.agent, data, deltaTime))
        StopAndIdle(unit);
}

void ReturnToSpawnerState::OnExit(Unit& unit, ReturnToSpawnerStateData&) const
{
    unit.ChangeAgentSpeed(unit.MoveSpeed());
}

} // namespace Vardello::States::StateVariants
