/*
 * Keeps a new unit in its spawn animation for the time in its data: entry sets the animator's
 * flag, updates count down, and the change to idle leads through the exit, which clears the flag.
 */
#include "legacy/units/states/SpawnState.h"

#include "engine/animation/Animator.h"
#include "engine/character/Character.h"
#include "engine/core/Random.h"
#include "legacy/units/Unit.h"
#include "legacy/units/states/IdleState.h"
#include "legacy/units/states/UnitStateSupport.h"
#include "legacy/units/states/UnitStates.h"

namespace Content::Scripts::States::StateVariants {

void SpawnState::OnEnter(Units::Unit& unit, SpawnStateData&)
{
    // A character without an animator shows no animation but still waits out the duration.
    if (Engine::Animator* animator = unit.Character().GetAnimator()) {
        animator->SetFloat(Spawn, static_cast<float>(Engine::Random().Range(0, 2)));
        animator->SetBool(IsSpawning, true);
    }
}

void SpawnState::OnExit(Units::Unit& unit, SpawnStateData&)
{
    if (Engine::Animator* animator = unit.Character().GetAnimator())
        animator->SetBool(IsSpawning, false);
}

void SpawnState::OnUpdate(Units::Unit& unit, SpawnStateData& data, float deltaTime)
{
    if (!RunOut(data.Duration, deltaTime))
        return;
    // Forced, as the registry makes this state self-exit-only.
    unit.ForceChangeState(UnitStates::Idle(), std::make_shared<IdleStateData>());
}

} // namespace Content::Scripts::States::StateVariants
