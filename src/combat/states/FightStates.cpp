/*
 * Drives a fight as a chain of states: alert leads to chase, chase to the wait before a blow, the
 * wait to the attack, and the attack back to the wait. The state objects hold nothing themselves,
 * so each transition hands the target on in the next state's record. A target that is no longer
 * living ends the chain in PatrolIdle; during an attack this is noticed only on the way back to
 * the wait. None of these states is self-exit-only, so a plain ChangeState from elsewhere can
 * break in at any point.
 */
#include "combat/states/FightStates.h"

#include "combat/states/UnitStates.h"
#include "combat/units/EnemyController.h"
#include "combat/units/OptionalKey.h"
#include "combat/units/Spawner.h"
#include "combat/units/UnitKinds.h"
#include "engine/core/Random.h"

namespace Vardello::States::StateVariants {

namespace {

/// A chase goes on this far beyond the aggro radius, so that a target on its edge does not flicker in and out.
constexpr float ChaseMargin = 1;
/// A waiting unit keeps closing in only while its target is this much nearer than its reach.
constexpr float StopMargin = 1;
/// The multiple of its reach at which a waiting unit gives chase again.
constexpr float ResumeChaseReach = 1.3f;

float DistanceBetween(const Unit& unit, const Unit& target)
{
    return unit.GroundDistanceTo(target.Object().Position());
}

// Chase and PreAttack both measure by this, so they agree on what counts as in reach.
float ReachOf(const Unit& unit)
{
    const auto* enemy = dynamic_cast<const EnemyController*>(&unit);
    return enemy ? enemy->CurrentAttackRadius() : unit.AttackRadius();
}

/// Keeps a group from acting in step.
float Hesitation()
{
    return Random().Range(0.1f, 0.4f);
}

// An enemy without a spawner has no leash and is never off it.
bool IsOffLeash(const EnemyController& enemy)
{
    const Spawner* spawner = enemy.GetSpawner();
    return spawner &&
           Distance(enemy.Object().Position(), spawner->Position()) > spawner->enemyParams.returnToSpawnerRadius;
}

} // namespace

void AlertState::OnEnter(Unit& unit, AlertStateData& data) const
{
    if (!data.target)
        return unit.ChangeState(UnitStates::PatrolIdle);
    // A wait given by the caller is kept; the default of 0 draws one between 0.1 and 0.4 seconds.
    if (data.timer <= 0)
        data.timer = Hesitation();
    unit.SetAgentStopped(true);
}

void AlertState::OnUpdate(Unit& unit, AlertStateData& data, float deltaTime) const
{
    // The living check comes first because the distance test dereferences the target.
    if (!IsLiving(data.target) || DistanceBetween(unit, *data.target) > unit.AggroRadius())
        unit.ChangeState(UnitStates::PatrolIdle);
    else if ((data.timer -= deltaTime) <= 0)
        unit.ChangeState(UnitStates::Chase, {.target = data.target});
}

void ChaseState::OnEnter(Unit& unit, ChaseStateData&) const
{
    // Alert and PreAttack leave the agent stopped, so the chase has to release it.
    unit.SetAgentStopped(false);
    if (const auto* enemy = dynamic_cast<const EnemyController*>(&unit))
        unit.ChangeAgentSpeed(enemy->runSpeed);
}

void ChaseState::OnUpdate(Unit& unit, ChaseStateData& data, float) const
{
    if (!IsLiving(data.target))
        return unit.ChangeState(UnitStates::PatrolIdle);

    const auto* enemy = dynamic_cast<const EnemyController*>(&unit);
    // A forced target is chased however far off it is, but the leash is tested first and still
    // ends the chase. Without force and with an aggro radius of 8, the unit gives up beyond 9.
    const bool isForced = enemy && IsKeySet(enemy->ForcedTargetUnitKey());
    const float distance = DistanceBetween(unit, *data.target);

    if (enemy && IsOffLeash(*enemy))
        unit.ChangeState(UnitStates::ReturnToSpawner, {.spawner = enemy->GetSpawner()});
    else if (!isForced && distance > unit.AggroRadius() + ChaseMargin)
        unit.ChangeState(UnitStates::PatrolIdle);
    else if (distance <= ReachOf(unit) && unit.IsTargetVisible())
        unit.ChangeState(UnitStates::PreAttack, {.target = data.target});
    else
        unit.WalkTo(data.target->Object().Position());
}

void ChaseState::OnExit(Unit& unit, ChaseStateData&) const
{
    // Takes back the run speed set on entering, whichever transition ends the chase.
    unit.ChangeAgentSpeed(unit.MoveSpeed());
}

void PreAttackState::OnEnter(Unit& unit, PreAttackStateData& data) const
{
    // A unit that can attack already gets no wait and strikes on its first update; otherwise it
    // hesitates first.
    if (!IsLiving(data.target))
        unit.ChangeState(UnitStates::PatrolIdle);
    else if (data.timer <= 0)
        data.timer = unit.CanAttack(data.target) ? 0 : Hesitation();
}

void PreAttackState::OnUpdate(Unit& unit, PreAttackStateData& data, float deltaTime) const
{
    if (!IsLiving(data.target))
        return unit.ChangeState(UnitStates::PatrolIdle);

    const float reach = ReachOf(unit);
    const float distance = DistanceBetween(unit, *data.target);
    // With a reach of 3, the agent is stopped beyond 2 and the chase resumes beyond 3.9. Chase
    // hands over at 3 or less, so a target hovering at the edge does not toss the unit between the
    // two states.
    if (distance > reach - StopMargin)
        unit.SetAgentStopped(true);

    if (distance > reach * ResumeChaseReach)
        unit.ChangeState(UnitStates::Chase, {.target = data.target});
    else if ((data.timer -= deltaTime) <= 0 && unit.CanAttack(data.target))
        unit.ChangeState(UnitStates::Attack, {.target = data.target});
}

void AttackState::OnEnter(Unit& unit, AttackStateData& data) const
{
    if (!IsLiving(data.target)) {
        unit.ChangeState(UnitStates::PatrolIdle);
    } else if (!unit.IsTargetVisible()) {
        unit.ChangeState(UnitStates::Chase, {.target = data.target});
    } else {
        // The result of the attempt is not looked at: if no attack is running by the next update,
        // OnUpdate simply goes back to the wait.
        unit.HaltAndForgetPath();
        unit.TryAttack(data.target);
    }
}

void AttackState::OnUpdate(Unit& unit, AttackStateData& data, float) const
{
    if (!unit.IsAttacking())
        unit.ChangeState(UnitStates::PreAttack, {.target = data.target});
}

} // namespace Vardello::States::StateVariants
