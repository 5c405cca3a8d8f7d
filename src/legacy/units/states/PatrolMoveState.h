#pragma once

#include "engine/core/Math.h"
#include "legacy/units/states/FsmState.h"

namespace Content::Scripts::Units {
class Unit;
}

namespace Content::Scripts::States::StateVariants {

struct PatrolMoveStateData {
    Engine::Vec3 TargetPosition;
};

/// A camp enemy without a target walks to a free point of its camp that it can reach, a few steps away.
class PatrolMoveState final : public FsmState<Units::Unit, PatrolMoveStateData> {
public:
    /// A point nearer than this is no walk worth making.
    static constexpr float MIN_PATROL_DISTANCE = 3;
    /// How far from a point the navigation mesh may lie for it to count as reachable.
    static constexpr float NAVMESH_CHECK_RADIUS = 5;
    static constexpr int MAX_ATTEMPTS = 5;

    PatrolMoveState() : FsmState("Patrol Move", false) {}

    /// A target, or a fighting camp, ends the patrol.
    static bool ShouldExitPatrol(const Units::Unit& unit);
    /// Stops and changes to "Idle".
    static void ExitToIdle(Units::Unit& unit);
    /// A free point of the camp at least MIN_PATROL_DISTANCE away that the unit can walk to; false, and the zero
    /// vector, after MAX_ATTEMPTS candidates.
    static bool TryFindValidPatrolPoint(const Units::Unit& unit, Engine::Vec3& result);
    /// Whether a complete path leads from the unit to the mesh near the point.
    static bool IsPointReachable(const Units::Unit& unit, Engine::Vec3 point);
    static void MoveToPoint(const Units::Unit& unit, const PatrolMoveStateData& data);
    /// The squared distance is below the tolerance's square.
    static bool HasReachedPosition(Engine::Vec3 currentPos, Engine::Vec3 targetPos, float tolerance);

protected:
    void OnEnter(Units::Unit& unit, PatrolMoveStateData& data) override;
    void OnExit(Units::Unit& unit, PatrolMoveStateData& data) override;
    void OnUpdate(Units::Unit& unit, PatrolMoveStateData& data, float deltaTime) override;
};

} // namespace Content::Scripts::States::StateVariants
