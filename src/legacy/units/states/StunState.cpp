/*
 * Stuns a unit for its own stunTime: entry plays the reaction, stops the walk, starts the timer
 * and shows the text, and updates count down to the combat state.
 */
#include "legacy/units/states/StunState.h"

#include "engine/character/Character.h"
#include "engine/core/Color.h"
#include "legacy/melee/MeleeStance.h"
#include "legacy/units/Unit.h"
#include "legacy/units/states/UnitStateSupport.h"

namespace Content::Scripts::States::StateVariants {

void StunState::OnEnter(Units::Unit& unit, StunStateData& data)
{
    const auto duration = static_cast<float>(unit.parameters.stunTime);
    // Nothing plays here, and a StunTimer still at 0 ends the state on its first update.
    if (duration <= 0)
        return;
    StanceOf(unit).PlayReaction(data.Attacker(), data.ReactionInput, unit.Model()->StunReaction(), false, duration);
    StopMotion(unit);
    data.StunTimer = duration;
    unit.Model()->SpawnText("STUN", Engine::Color{1, 1, 1, 1}, data.StunTextPosition);
}

void StunState::OnUpdate(Units::Unit& unit, StunStateData& data, float deltaTime)
{
    if (!RunOut(data.StunTimer, deltaTime))
        return;
    ToCombatState(unit, Transition::Change);
}

} // namespace Content::Scripts::States::StateVariants
