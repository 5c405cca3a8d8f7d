/*
 * Sends a unit after a target it cannot see, reissuing the walk at intervals, and stops the motion
 * on exit. Each update first checks the reasons to leave, so the timer only runs while the target
 * exists and is out of sight.
 */
#include "legacy/units/states/MoveState.h"

#include "engine/character/Character.h"
#include "engine/scene/SceneObject.h"
#include "legacy/melee/MeleeStance.h"
#include "legacy/units/Unit.h"
#include "legacy/units/states/IdleState.h"
#include "legacy/units/states/UnitStateSupport.h"
#include "legacy/units/states/UnitStates.h"

namespace Content::Scripts::States::StateVariants {

namespace {
constexpr float StopDistance = 0.5f;
}

void MoveState::ToCombatState(Units::Unit& unit)
{
    // Qualified, because the bare name would find this one-argument member instead of the
    // namespace's function.
    StateVariants::ToCombatState(unit, Transition::Change);
}

void MoveState::MoveToPosition(const Units::Unit& unit, Engine::Vec3 targetPosition)
{
    WalkTo(unit, targetPosition, StopDistance);
}

void MoveState::OnEnter(Units::Unit& unit, MoveStateData& data)
{
    data.MeleeStanceCache = unit.MeleeStance();
}

void MoveState::OnExit(Units::Unit& unit, MoveStateData&)
{
    StopMotion(unit);
}

void MoveState::OnUpdate(Units::Unit& unit, MoveStateData& data, float deltaTime)
{
    if (!unit.HasActiveTarget()) {
        unit.ChangeState(UnitStates::Idle(), std::make_shared<IdleStateData>());
        return;
    }
    const Engine::Character* target = StanceTargetCharacter(unit);
    if (!target || unit.IsTargetVisible) {
        ToCombatState(unit);
        return;
    }
    // The timer starts at 0, so the first walk waits too: with updates of 0.5 seconds, three raise
    // it to 1.5 and the fourth walks.
    if (data.MovementTimer < POSITION_RECALCULATE_INTERVAL) {
        data.MovementTimer += deltaTime;
        return;
    }
    data.MovementTimer = 0;
    MoveToPosition(unit, target->Object().Position());
}

} // namespace Content::Scripts::States::StateVariants
