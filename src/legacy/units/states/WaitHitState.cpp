/*
 * Keeps a unit waiting while its attacker is alive, in the attack state and aiming at it, checked
 * anew on each update.
 */
#include "legacy/units/states/WaitHitState.h"

#include "engine/character/Character.h"
#include "engine/character/CharacterCombat.h"
#include "legacy/units/Unit.h"
#include "legacy/units/states/AttackState.h"
#include "legacy/units/states/StateMachineExtensions.h"
#include "legacy/units/states/UnitStateSupport.h"
#include "legacy/units/states/UnitStates.h"

namespace Content::Scripts::States::StateVariants {

void WaitHitState::OnUpdate(Units::Unit& unit, WaitHitStateData& data, float)
{
    const Units::Unit* attacker = data.Attacker;
    // The order matters: the null test comes first and guards the dereferences after it.
    const bool stillAttacked = attacker && !attacker->Character().IsDead() &&
                               StateMachineExtensions::StateIs(*attacker, UnitStates::Attack()) &&
                               attacker->Character().Combat().Targets().Primary() == &unit.Character().Object();
    // Forced, because the registry makes this state self-exit-only.
    if (!stillAttacked)
        ToCombatState(unit, Transition::Force);
}

} // namespace Content::Scripts::States::StateVariants
