#pragma once

#include "combat/states/StateMachine.h"
#include "combat/states/StateNames.h"
#include "foundation/Prelude.h"

#include <limits>

namespace Vardello {
class Spawner;
class Unit;
} // namespace Vardello

namespace Vardello::States::StateVariants {

struct PatrolIdleStateData {
    float timer = 0;
};

/// Stands still until a target comes near or it is time to wander.
class PatrolIdleState final : public FsmState<Unit, PatrolIdleStateData> {
public:
    /// The pause of a unit that has no patrol interval of its own.
    static constexpr float WAIT_TIME = 11.5f;

    constexpr PatrolIdleState() : FsmState(Utils::GameConstants::UnitStates::PATROL_IDLE, false) {}

private:
    void OnEnter(Unit& unit, PatrolIdleStateData& data) const override;
    void OnUpdate(Unit& unit, PatrolIdleStateData& data, float deltaTime) const override;
    void OnExit(Unit& unit, PatrolIdleStateData& data) const override;
};

struct PatrolMoveStateData {
    Vec3 targetPosition{};
};

/// Walks to a free spot of its spawner's area.
class PatrolMoveState final : public FsmState<Unit, PatrolMoveStateData> {
public:
    static constexpr float MIN_PATROL_DISTANCE = 3;
    static constexpr float NAVMESH_CHECK_RADIUS = 5;
    static constexpr int MAX_ATTEMPTS = 12;
    static constexpr float MIN_DISTANCE_TO_OTHER_UNITS = 2;

    constexpr PatrolMoveState() : FsmState(Utils::GameConstants::UnitStates::PATROL_MOVE, false) {}

private:
    void OnEnter(Unit& unit, PatrolMoveStateData& data) const override;
    void OnUpdate(Unit& unit, PatrolMoveStateData& data, float deltaTime) const override;
    void OnExit(Unit& unit, PatrolMoveStateData& data) const override;
};

struct ReturnToSpawnerStateData {
    Ref<Spawner> spawner{};
    /// The least way that it has had left to go, and the seconds since it last gained on that.
    float shortestWayLeft = std::numeric_limits<float>::infinity();
    float stalledTime = 0;
};

/// Runs home after a chase led too far, heeding nobody on the way.
class ReturnToSpawnerState final : public FsmState<Unit, ReturnToSpawnerStateData> {
public:
    constexpr ReturnToSpawnerState() : FsmState(Utils::GameConstants::UnitStates::RETURN_TO_SPAWNER, false) {}

private:
    void OnEnter(Unit& unit, ReturnToSpawnerStateData& data) const override;
    void OnUpdate(Unit& unit, ReturnToSpawnerStateData& data, float deltaTime) const override;
    void OnExit(Unit& unit, ReturnToSpawnerStateData& data) const override;
};

} // namespace Vardello::States::StateVariants
