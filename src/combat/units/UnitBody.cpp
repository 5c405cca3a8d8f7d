/*
 * Gives a unit safe access to its optional parts: calls that find no executor, animator or agent
 * do nothing, or return null or false. Animation is reached through the combo executor, so without
 * one there is none. Movement orders go through WalkingAgent, which also filters out an agent that
 * is disabled or off the navigation mesh.
 */
#include "combat/units/UnitBody.h"

#include "combat/combos/AnimComboController.h"
#include "combat/combos/ComboExecutor.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavAgent.h"

namespace Vardello {

void UnitBody::HideModel(bool visible)
{
    if (modelRoot)
        modelRoot->SetActive(visible);
}

AnimComboController* UnitBody::AnimationDriver() const
{
    return comboExecutor ? comboExecutor->simpleAnim.Get() : nullptr;
}

Animator* UnitBody::FindAnimator() const
{
    const AnimComboController* driver = AnimationDriver();
    return driver ? driver->animator.Get() : nullptr;
}

void UnitBody::SetAnimatorFlag(const char* flag, bool value)
{
    if (Animator* animator = FindAnimator())
        animator->SetBool(flag, value);
}

void UnitBody::PlayHitReaction()
{
    if (AnimComboController* driver = AnimationDriver())
        driver->PlayHitReaction();
}

bool UnitBody::IsPlayingCombo() const
{
    return comboExecutor && comboExecutor->IsActive();
}

void UnitBody::CancelCombo()
{
    if (comboExecutor)
        comboExecutor->Cancel();
}

NavAgent* UnitBody::WalkingAgent() const
{
    return agent && agent->IsEnabled() && agent->IsOnNavMesh() ? agent.Get() : nullptr;
}

void UnitBody::SetAgentEnabled(bool enabled)
{
    // Uses the agent directly, because WalkingAgent is null for a disabled one, which could then
    // never be enabled again.
    if (agent)
        agent->SetEnabled(enabled);
}

void UnitBody::ChangeAgentSpeed(float speed)
{
    if (agent)
        agent->speed = speed;
}

void UnitBody::SetAgentStopped(bool stopped)
{
    if (NavAgent* walking = WalkingAgent())
        walking->SetStopped(stopped);
}

void UnitBody::HaltAgent()
{
    if (NavAgent* walking = WalkingAgent()) {
        walking->SetStopped(true);
        walking->SetVelocity({});
    }
}

void UnitBody::HaltAndForgetPath()
{
    HaltAgent();
    if (NavAgent* walking = WalkingAgent())
        walking->ResetPath();
}

void UnitBody::WalkTo(Vec3 destination)
{
    if (NavAgent* walking = WalkingAgent()) {
        // An earlier halt leaves the agent stopped, so this is lifted before the new destination
        // is set.
        walking->SetStopped(false);
        walking->SetDestination(destination);
    }
}

} // namespace Vardello
