/*
 * Holds a unit still for a given time: entry stops its walk and records its rotation, updates put
 * that rotation back during the attacker's strikes, and the end of the timer leads to the combat
 * state.
 */
#include "legacy/units/states/ReactionState.h"

#include "engine/character/Character.h"
#include "engine/character/CharacterMotion.h"
#include "legacy/melee/MeleeStance.h"
#include "legacy/units/Unit.h"
#include "legacy/units/states/UnitStateSupport.h"

namespace Content::Scripts::States::StateVariants {

void ReactionState::OnEnter(Units::Unit& unit, ReactionStateData& data)
{
    StopMotion(unit);
    // Without an attacker this stays null, and the updates then only count the time.
    data.AttackerMeleeStanceCache = data.Attacker ? data.Attacker->MeleeStance() : nullptr;
    data.InitialRotation = unit.Character().Motion().Rotation();
}

void ReactionState::OnUpdate(Units::Unit& unit, ReactionStateData& data, float deltaTime)
{
    if (const Melee::MeleeStance* attacker = data.AttackerMeleeStanceCache) {
        const Melee::MeleePhase phase = attacker->CurrentPhase();
        if (phase == Melee::MeleePhase::Strike || phase == Melee::MeleePhase::Recovery)
            unit.Character().Motion().SetRotation(data.InitialRotation);
    }
    if (!RunOut(data.Duration, deltaTime))
        return;
    // Forced, because the registry makes this state self-exit-only and an ordinary change would be
    // dropped.
    ToCombatState(unit, Transition::Force);
}

} // namespace Content::Scripts::States::StateVariants
