/*
 * Sets a unit up to fight on entry, then decides on each update whether it rests, holds its stance
 * or attacks. A lost target leads to Idle, while a visible target in reach leads to Attack when
 * AutoPlay is set.
 */
#include "legacy/units/states/CombatState.h"

#include "engine/character/Character.h"
#include "engine/character/CharacterMotion.h"
#include "legacy/core/CoreConstants.h"
#include "legacy/melee/MeleeStance.h"
#include "legacy/units/CharacterExtensions.h"
#include "legacy/units/Unit.h"
#include "legacy/units/states/AttackState.h"
#include "legacy/units/states/IdleState.h"
#include "legacy/units/states/UnitStateSupport.h"
#include "legacy/units/states/UnitStates.h"

namespace Content::Scripts::States::StateVariants {

namespace Booleans = Utils::CoreConstants::GameProperties::Booleans;

void CombatState::OnEnter(Units::Unit& unit, CombatStateData& data)
{
    // With SpeedHack set, the motion keeps whatever speed it already had.
    if (!GameProperty(Booleans::SpeedHack))
        unit.Character().Motion().linearSpeed = static_cast<float>(unit.parameters.combatSpeed);
    data.MeleeStanceCache = unit.MeleeStance();
    Engine::StartTask(unit, EquipWeaponThenFaceTarget(unit));
}

void CombatState::OnUpdate(Units::Unit& unit, CombatStateData&, float)
{
    // An active target can still give no unit here, so both cases end as null and leave for Idle.
    Units::Unit* target = unit.HasActiveTarget() ? StanceTargetUnit(unit) : nullptr;
    if (!target) {
        unit.ChangeState(UnitStates::Idle(), std::make_shared<IdleStateData>());
        return;
    }
    if (unit.IsTargetVisible &&
        Utils::CharacterExtensions::IsAnotherCharacterInAttackDistance(unit, target->Character()) &&
        GameProperty(Booleans::AutoPlay)) {
        auto attack = std::make_shared<AttackStateData>();
        attack->ComboType = DataModels::ComboTypes::Attack;
        // Filled before the change, because ChangeState enters Attack within the call.
        attack->Target = target;
        unit.ChangeState(UnitStates::Attack(), std::move(attack));
    }
}

} // namespace Content::Scripts::States::StateVariants
