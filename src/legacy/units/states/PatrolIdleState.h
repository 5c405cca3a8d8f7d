#pragma once

#include "engine/animation/AnimatorController.h"
#include "legacy/units/states/FsmState.h"

namespace Content::Scripts::Units {
class Unit;
}

namespace Content::Scripts::States::StateVariants {

struct PatrolIdleStateData {
    /// Seconds waited so far.
    float WaitTimer = 0;
    /// Seconds to wait before the next walk.
    float RandomWaitInterval = 0;
};

/// A camp enemy without a target stands a while, in one of two idle poses, before it walks to another point.
class PatrolIdleState final : public FsmState<Units::Unit, PatrolIdleStateData> {
public:
    static constexpr float MIN_WAIT_TIME = 4;
    static constexpr float MAX_WAIT_TIME = 6;
    /// The animator's choice between the idle poses.
    static constexpr Engine::AnimatorId Idle{"Idle"};

    PatrolIdleState() : FsmState("Patrol Idle", false) {}

    /// A target, or a fighting camp, ends the patrol.
    static bool ShouldExitPatrol(const Units::Unit& unit);

protected:
    void OnEnter(Units::Unit& unit, PatrolIdleStateData& data) override;
    void OnExit(Units::Unit& unit, PatrolIdleStateData& data) override;
    void OnUpdate(Units::Unit& unit, PatrolIdleStateData& data, float deltaTime) override;
};

} // namespace Content::Scripts::States::StateVariants
