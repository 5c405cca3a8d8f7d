#include "legacy/units/UnitCombos.h"

#include "engine/character/Character.h"
#include "legacy/melee/MeleeStance.h"
#include "legacy/melee/MeleeWeapon.h"
#include "legacy/models/combos/ComboModel.h"
#include "legacy/units/CharacterUnitCache.h"
#include "legacy/units/Unit.h"
#include "legacy/units/states/AttackState.h"
#include "legacy/units/states/UnitStates.h"

#include <algorithm>

namespace Content::Scripts::Units {

using DataModels::ComboModel;
using States::UnitStates;
using namespace States::StateVariants;

namespace {

/// The unit of the character that the stance fights, or null.
Unit* StanceTargetUnit(Melee::MeleeStance& stance)
{
    auto* target = stance.Args().Target();
    return target ? Utils::CharacterUnitCache::GetUnit(Engine::Character::Owning(*target)) : nullptr;
}

} // namespace

UnitCombos::UnitCombos(Unit& unit) : UnitPart(unit), unit(unit) {}

const DataModels::IComboOwner* ComboOwnerOf(const Unit* unit)
{
    return unit ? &unit->ComboOwner() : nullptr;
}

void UnitCombos::TakeWeapon()
{
    if (!meleeWeapon && unit.Model()->WeaponTemplate())
        meleeWeapon = std::static_pointer_cast<Melee::MeleeWeapon>(unit.Model()->WeaponTemplate()->Clone());
}

Melee::MeleeStance* UnitCombos::MeleeStance()
{
    return unit.MeleeStance();
}

const DataModels::UnitModel* UnitCombos::Model() const
{
    return unit.Model();
}

double UnitCombos::GetParameterValueByKey(Scripts::Stats::StatParameters parameter) const
{
    return unit.parameters.GetParameterValueByKey(parameter);
}

double UnitCombos::Mana() const
{
    return unit.Mana();
}

void UnitCombos::SetMana(double mana)
{
    unit.SetMana(mana);
}

double UnitCombos::Health() const
{
    return unit.Health();
}

bool UnitCombos::IsDead() const
{
    return unit.IsDead();
}

bool UnitCombos::IsAttacking() const
{
    return unit.StateIs(UnitStates::Attack());
}

void UnitCombos::TryManualAttack(std::shared_ptr<ComboModel> combo)
{
    if (!combo || IsCharging(combo->MeleeKey()))
        return;
    Unit* const inReach = StanceTargetUnit(*unit.MeleeStance());
    // With no one in the stance's reach the press can land on nobody: the button says so rather than swallow it.
    if (!inReach)
        combo->NoteTargetOutOfReach();
    Unit* target = nullptr;
    const auto nextHit = combo->NextHit();
    if (!nextHit || !nextHit->NonTarget()) {
        target = inReach;
        if (!target)
            return;
    }
    if (!combo->IsAvailableToAttack(ComboOwnerOf(target)))
        return;
    auto data = std::make_shared<AttackStateData>();
    data->ComboType = DataModels::ComboTypes::Attack;
    data->Target = target;
    data->Combo = std::move(combo);
    unit.ChangeState(UnitStates::Attack(), std::move(data));
}

bool UnitCombos::IsCharging(Melee::MeleeKey key) const
{
    Melee::MeleeStance* stance = unit.MeleeStance();
    return stance && stance->Attacks().ChargeProgress() && stance->Input().ChargeKey() == key;
}

float UnitCombos::GetClosestNotAvailableComboCooldown() const
{
    float closest = std::numeric_limits<float>::max();
    for (const auto& combo : combos) {
        if (combo->IsAvailableToUse())
            return 0;
        closest = std::min(closest, combo->Cooldown());
    }
    return closest;
}

void UnitCombos::CheckCombosState(Engine::SceneObject*)
{
    // The stance's own target counts, which follows the primary one.
    const Unit* target = StanceTargetUnit(*unit.MeleeStance());
    for (const auto& combo : combos)
        combo->SetIsOwnerTargetValidForCombo(!target || combo->IsInTargetGroup(target->Model()->GroupFlags()));
}

bool UnitCombos::CanInterruptAttackByHit() const
{
    if (!LastUsedCombo)
        return true;
    const auto next = LastUsedCombo->NextHit();
    return !next || !next->OwnerCantFallbackWhenUse();
}

} // namespace Content::Scripts::Units
