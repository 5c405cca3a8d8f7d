/*
 * Answers the crowd ranking's questions about one unit by reading from the unit, its model and its
 * combo owner. Nothing is stored besides the reference, so each answer is the unit's state at the
 * moment of the call.
 */
#include "legacy/units/systems/UnitCrowdMember.h"

#include "engine/character/Character.h"
#include "legacy/models/balance/Balance.h"
#include "legacy/models/combos/ComboModel.h"
#include "legacy/units/Unit.h"
#include "legacy/units/states/AttackState.h"
#include "legacy/units/states/UnitStates.h"

namespace Content::Scripts::Crowd {

Engine::Vec3 UnitCrowdMember::Position() const
{
    return unit.Position();
}

double UnitCrowdMember::AttackDistance() const
{
    return unit.parameters.attackDistance;
}

double UnitCrowdMember::Health() const
{
    return unit.Health();
}

double UnitCrowdMember::MaxHealth() const
{
    return unit.MaxHealth();
}

bool UnitCrowdMember::IsInGroup(Scripts::Units::UnitGroupFlags flags) const
{
    // A unit without a model is in no group, whatever flags are asked for.
    return unit.Model() && unit.Model()->IsInGroup(flags);
}

float UnitCrowdMember::LastAttackTime() const
{
    return unit.ComboOwner().LastAttackTime;
}

float UnitCrowdMember::LastComboAvailableTime() const
{
    return unit.ComboOwner().LastComboAvailableTime;
}

bool UnitCrowdMember::IsInAttackState() const
{
    return unit.StateIs(States::UnitStates::Attack());
}

bool UnitCrowdMember::HasComboAvailableAgainst(const Balance::ICrowdMember& target) const
{
    const auto* targetMember = dynamic_cast<const UnitCrowdMember*>(&target);
    if (!targetMember)
        return false;
    const DataModels::IComboOwner* targetUnit = &targetMember->unit.ComboOwner();
    // One combo is enough, whether it is available to attack the target or to defend against it;
    // null entries are skipped.
    return std::ranges::any_of(unit.ComboOwner().Combos(), [&](const auto& combo) {
        return combo && (combo->IsAvailableToAttack(targetUnit) || combo->IsAvailableToDefend(targetUnit));
    });
}

float UnitCrowdMember::Priority(const Units::Unit& target, const Units::Unit& member, bool isWarmUp)
{
    // Both adapters are temporaries that last until the end of this expression, so the ranking may
    // use them only during the call.
    return Balance::Balance::Crowd::GetCrowdMemberPriority(UnitCrowdMember(target), UnitCrowdMember(member), isWarmUp);
}

} // namespace Content::Scripts::Crowd
