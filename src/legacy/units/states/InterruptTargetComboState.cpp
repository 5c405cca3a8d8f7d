/*
 * Plays a skill on entry, puts the target into Reaction when the skill asks for it, and returns to
 * combat once the timer has run out.
 */
#include "legacy/units/states/InterruptTargetComboState.h"

#include "engine/character/Character.h"
#include "legacy/melee/MeleeStance.h"
#include "legacy/melee/Skill.h"
#include "legacy/units/Unit.h"
#include "legacy/units/states/ReactionState.h"
#include "legacy/units/states/UnitStateSupport.h"
#include "legacy/units/states/UnitStates.h"

namespace Content::Scripts::States::StateVariants {

void InterruptTargetComboState::OnEnter(Units::Unit& unit, InterruptTargetComboStateData& data)
{
    // Without a target the skill is still played, with a null object.
    Engine::SceneObject* target = data.Target ? &data.Target->Character().Object() : nullptr;
    StanceOf(unit).PlaySkill(unit.ComboOwner().MeleeWeapon(), data.Skill, target);
    if (data.Skill && data.Skill->SyncReaction() && data.Target) {
        auto reaction = std::make_shared<ReactionStateData>();
        reaction->Attacker = &unit;
        // Copied before the countdown starts: a timer of 0.8 gives the reaction a Duration of 0.8
        // too.
        reaction->Duration = data.InterruptTimer;
        // Forced, so that a target in a self-exit-only state reacts as well.
        data.Target->ForceChangeState(UnitStates::Reaction(), std::move(reaction));
    }
}

void InterruptTargetComboState::OnUpdate(Units::Unit& unit, InterruptTargetComboStateData& data, float deltaTime)
{
    if (!RunOut(data.InterruptTimer, deltaTime))
        return;
    // An ordinary change would be dropped if this state was built as self-exit-only.
    ToCombatState(unit, Transition::Force);
}

} // namespace Content::Scripts::States::StateVariants
