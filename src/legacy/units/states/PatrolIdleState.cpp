/*
 * Holds a patrolling unit in place for a random time, then sends it on to PatrolMove. A target or
 * a triggered camp sends it to Idle instead, and that check comes before the timer, so it wins
 * when both fall in the same update.
 */
#include "legacy/units/states/PatrolIdleState.h"

#include "engine/animation/Animator.h"
#include "engine/character/Character.h"
#include "engine/core/Random.h"
#include "legacy/units/Unit.h"
#include "legacy/units/spawners/Spawner.h"
#include "legacy/units/states/IdleState.h"
#include "legacy/units/states/PatrolMoveState.h"
#include "legacy/units/states/UnitStates.h"

namespace Content::Scripts::States::StateVariants {

bool PatrolIdleState::ShouldExitPatrol(const Units::Unit& unit)
{
    // A unit without a camp is judged by its target alone.
    return unit.HasActiveTarget() || (unit.Spawner && unit.Spawner->AnyFromSpawnerTriggered());
}

void PatrolIdleState::OnEnter(Units::Unit& unit, PatrolIdleStateData& data)
{
    data.WaitTimer = 0;
    data.RandomWaitInterval = Engine::Random().Range(MIN_WAIT_TIME, MAX_WAIT_TIME);
    if (Engine::Animator* animator = unit.Character().GetAnimator())
        animator->SetFloat(Idle, static_cast<float>(Engine::Random().Range(0, 2)));
}

void PatrolIdleState::OnExit(Units::Unit& unit, PatrolIdleStateData&)
{
    // The animator keeps the parameter after the state ends, so the drawn pose would otherwise
    // carry over into the next state.
    if (Engine::Animator* animator = unit.Character().GetAnimator())
        animator->SetFloat(Idle, 0);
}

void PatrolIdleState::OnUpdate(Units::Unit& unit, PatrolIdleStateData& data, float deltaTime)
{
    if (ShouldExitPatrol(unit)) {
        unit.ChangeState(UnitStates::Idle(), std::make_shared<IdleStateData>());
        return;
    }
    data.WaitTimer += deltaTime;
    // With an interval of 4.5 and updates of one second, the fifth update leaves.
    if (data.RandomWaitInterval <= data.WaitTimer)
        unit.ChangeState(UnitStates::PatrolMove(), std::make_shared<PatrolMoveStateData>());
}

} // namespace Content::Scripts::States::StateVariants
