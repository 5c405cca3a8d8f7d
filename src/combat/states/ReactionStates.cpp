/*
 * Plays out heavy blows, either a slide with a stagger or a fall with an optional slide. Both
 * states halt the agent and let a tween move the object, then bring the two together again on
 * exit. Both are self-exit-only, so they end by ForceChangeState; a plain ChangeState would be
 * ignored.
 */
#include "combat/states/ReactionStates.h"

#include "combat/states/UnitStates.h"
#include "combat/units/Unit.h"
#include "foundation/text/TweenExtensions.h"

namespace Vardello::States::StateVariants {

namespace {

constexpr const char* KnockdownReason = "knockdown";
constexpr const char* KnockdownFlag = "IsKnockdown";
constexpr float MinSlideDuration = 0.01f;

/// The slide moves the object behind its agent's back, so the agent starts afresh from where that left it.
void EndSlide(Unit& unit, const Tween& slide)
{
    // The tween has to end first, or it would go on moving the object after the agent was placed.
    slide.Kill();
    unit.WarpTo(unit.Object().Position());
    unit.SetAgentStopped(false);
}

} // namespace

void KnockbackState::OnEnter(Unit& unit, KnockbackStateData& data) const
{
    unit.HaltAgent();
    // A slide of 0.3 seconds ends the state after 0.8; one of 0 is lengthened to 0.01.
    const float duration = std::max(data.duration, MinSlideDuration);
    data.endTime = Time::Now() + duration + StaggerTime;
    data.tween = TweenExtensions::UnitKnockbackTween(unit, data.sourcePosition, data.force, duration);
}

void KnockbackState::OnUpdate(Unit& unit, KnockbackStateData& data, float) const
{
    if (Time::Now() >= data.endTime)
        unit.ForceChangeState(UnitStates::PatrolIdle);
}

void KnockbackState::OnExit(Unit& unit, KnockbackStateData& data) const
{
    EndSlide(unit, data.tween);
}

void KnockdownState::OnEnter(Unit& unit, KnockdownStateData& data) const
{
    unit.HaltAgent();
    if (data.knockbackDuration > 0)
        data.tween = TweenExtensions::UnitKnockbackTween(unit, data.knockbackSourcePosition, data.knockbackForce,
                                                         data.knockbackDuration);
    unit.SetUntargetable(KnockdownReason);
    unit.SetAnimatorFlag(KnockdownFlag, true);
    data.isUp = false;
    unit.CancelCombo();
}

void KnockdownState::OnUpdate(Unit& unit, KnockdownStateData& data, float deltaTime) const
{
    data.duration -= deltaTime;
    // With a duration of 2, the flag drops after 1.4 seconds and the state ends at 2. A fall of
    // 0.6 or less starts getting up on its first update.
    if (!data.isUp && data.duration <= GET_UP_THRESHOLD) {
        unit.SetAnimatorFlag(KnockdownFlag, false);
        data.isUp = true;
    }
    if (data.duration <= 0)
        unit.ForceChangeState(UnitStates::PatrolIdle);
}

void KnockdownState::OnExit(Unit& unit, KnockdownStateData& data) const
{
    // The reason must match the one set on entering. The flag is cleared again because a forced
    // change may come before the unit has begun to get up.
    unit.ClearUntargetable(KnockdownReason);
    unit.SetAnimatorFlag(KnockdownFlag, false);
    EndSlide(unit, data.tween);
}

} // namespace Vardello::States::StateVariants
