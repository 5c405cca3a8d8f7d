#include "legacy/units/UnitCombos.h"

#include "engine/character/Character.h"
#include "engine/physics/Collider.h"
#include "legacy/melee/MeleeStance.h"
#include "legacy/melee/MeleeWeapon.h"
#include "legacy/melee/NonTargetShapes.h"
#include "legacy/melee/Striker.h"
#include "legacy/models/combos/ComboModel.h"
#include "legacy/models/combos/SkillHitsModel.h"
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

/// How far ahead of its striker the area that a configuration gives reaches; none for one that sweeps no area.
std::optional<float> AreaReach(const Melee::TStrikerShapeConfig* config)
{
    if (const auto* cone = dynamic_cast<const Melee::ConeStrikerShapeConfig*>(config))
        return cone->length;
    if (const auto* box = dynamic_cast<const Melee::RectangleNonTargetStrikerShapeConfig*>(config))
        return box->length;
    if (const auto* ball = dynamic_cast<const Melee::SphereNonTargetStrikerShapeConfig*>(config))
        return ball->radius;
    return std::nullopt;
}

/// Whether the hit lands on the target from where the unit stands: a hit that sweeps an area fixed where its unit
/// stands as it begins reaches only as far as that area, counting the target's girth; any other hit follows the
/// stance, which steps up to its target.
bool HitReaches(const Unit& unit, const SkillHits::SkillHitModel& hit, const Unit& target)
{
    std::optional<float> reach;
    for (const Melee::Striker* striker : unit.Object().FindAllInChildren<Melee::Striker>())
        if (const std::optional<float> area = AreaReach(hit.TryGetStrikerShapeConfig(*striker).get()))
            reach = std::max(reach.value_or(0.f), *area);
    if (!reach)
        return true;
    const auto* body = target.Object().Find<Engine::CapsuleCollider>();
    return Engine::Length(Engine::Flat(target.Position() - unit.Position())) <= *reach + (body ? body->radius : 0);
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
    const auto nextHit = combo->NextHit();
    // A press that can land on nobody says so on its button rather than vanish, or spend the combo on the air: with
    // no one in the stance's reach, or with its target beyond the area that the hit sweeps from here.
    if (!inReach || (nextHit && !HitReaches(unit, *nextHit, *inReach))) {
        combo->NoteTargetOutOfReach();
        return;
    }
    Unit* target = nullptr;
    if (!nextHit || !nextHit->NonTarget())
        target = inReach;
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
