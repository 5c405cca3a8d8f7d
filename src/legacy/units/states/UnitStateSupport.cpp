/*
 * Gathers the steps that the unit states share, so that each state holds only its own logic. Timed
 * states call RunOut on a timer in their own data each update and, once it reports the end, leave
 * through ToCombatState. The motion and facing helpers work through the unit's character and keep
 * nothing themselves. The two weapon tasks wait for the weapon first and adjust the facing
 * afterwards.
 */
#include "legacy/units/states/UnitStateSupport.h"

#include "engine/character/Character.h"
#include "engine/character/CharacterCombat.h"
#include "engine/character/CharacterMotion.h"
#include "foundation/services/LegacyService.h"
#include "legacy/core/GamePropertiesModel.h"
#include "legacy/melee/MeleeStance.h"
#include "legacy/melee/MeleeWeapon.h"
#include "legacy/units/CharacterUnitCache.h"
#include "legacy/units/Unit.h"
#include "legacy/units/states/CombatEnemyState.h"
#include "legacy/units/states/CombatState.h"
#include "legacy/units/states/UnitStates.h"

namespace Content::Scripts::States::StateVariants {

Melee::MeleeStance& StanceOf(const Unit& unit)
{
    return unit.Character().Combat().RequestStance<Melee::MeleeStance>();
}

Engine::Character* StanceTargetCharacter(const Unit& unit)
{
    Engine::SceneObject* target = StanceOf(unit).Args().Target();
    return target ? Engine::Character::Owning(*target) : nullptr;
}

Unit* StanceTargetUnit(const Unit& unit)
{
    return Utils::CharacterUnitCache::GetUnit(StanceTargetCharacter(unit));
}

void ToCombatState(Unit& unit, Transition transition)
{
    // Generic, because each unit type pairs a different state class with its own data class.
    const auto enter = [&](auto& state, auto data) {
        if (transition == Transition::Force)
            unit.ForceChangeState(state, std::move(data));
        else
            unit.ChangeState(state, std::move(data));
    };
    switch (unit.UnitType()) {
    case UnitTypes::Enemy:
        enter(UnitStates::CombatEnemy(), std::make_shared<CombatEnemyStateData>());
        break;
    case UnitTypes::Player:
        enter(UnitStates::Combat(), std::make_shared<CombatStateData>());
        break;
    // With no change made, the calling state stays current, and a state whose timer has run out
    // asks again on each update.
    case UnitTypes::Training:
        break;
    }
}

bool RunOut(float& timer, float deltaTime)
{
    // The end is reported one call after the timer drops to 0 or below: from 0.05 with steps of
    // 0.03, two calls leave 0.02 and -0.01 and return false, and the third returns true.
    if (timer <= 0)
        return true;
    timer -= deltaTime;
    return false;
}

void StopMotion(const Unit& unit)
{
    unit.Character().Motion().Stop(true);
}

void WalkTo(const Unit& unit, Engine::Vec3 point, float stopDistance, std::function<void(bool)> onFinish)
{
    StopMotion(unit);
    unit.Character().Motion().MoveToPosition(point, stopDistance, std::move(onFinish));
}

bool FacesTarget(const Unit& unit)
{
    return unit.Character().Motion().facing == Engine::Facing::Target;
}

void FacePrimaryTarget(const Unit& unit)
{
    if (FacesTarget(unit))
        unit.Character().Motion().SetFacingTarget(unit.Character().Combat().Targets().Primary());
}

void ClearFacingTarget(const Unit& unit)
{
    if (FacesTarget(unit))
        unit.Character().Motion().SetFacingTarget(nullptr);
}

bool GameProperty(const DataModels::BoolGamePropertyName& name)
{
    const auto* properties = Utils::Service<DataModels::GamePropertiesModel>::Get();
    return properties ? properties->Get(name) : name.DefaultValue;
}

Engine::Task<> EquipWeaponThenFaceTarget(Engine::Ref<Unit> unit)
{
    // The unit must exist when the task starts, since it is used here before any test.
    if (unit->ComboOwner().MeleeWeapon())
        co_await unit->Character().Combat().Equip(unit->ComboOwner().MeleeWeapon());
    // The unit may have gone during the wait, so the reference is tested before the facing is
    // touched.
    if (unit)
        FacePrimaryTarget(*unit);
}

Engine::Task<> UnequipWeaponThenFaceFreely(Engine::Ref<Unit> unit)
{
    if (unit->ComboOwner().MeleeWeapon())
        co_await unit->Character().Combat().Unequip(unit->ComboOwner().MeleeWeapon());
    if (unit)
        ClearFacingTarget(*unit);
}

} // namespace Content::Scripts::States::StateVariants
