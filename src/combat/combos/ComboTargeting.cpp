/*
 * Picks the enemy that a strike should go for by scoring the units in the registry. Candidates
 * first have to pass the checks for type, range and sight; the score then sets their distance
 * against how well the stick points at them. Nothing is kept between calls, so the caller passes
 * in the current target.
 */
#include "combat/combos/ComboTargeting.h"

#include "combat/Balance/Balance.h"
#include "combat/units/Unit.h"
#include "combat/units/UnitCache.h"
#include "foundation/util/Best.h"
#include "foundation/util/NavMeshUtils.h"

namespace Vardello::Combat::ComboTargeting {

namespace {

bool HasEnemyType(const Unit* unit)
{
    return unit && unit->Definition() && unit->Definition()->type == Units::UnitTypes::Enemy;
}

/// Lower is better.
float Score(Vec3 offset, Vec3 stick)
{
    const float alignment = IsHeld(stick) ? glm::dot(Normalized(Flat(stick)), Normalized(offset)) : 0;
    // With the stick held, an enemy 6 away straight along it scores 6 - 7.5 = -1.5 and beats one 2
    // away at a right angle, which scores 2. Enemies behind the stick get no penalty.
    return Length(offset) - std::max(alignment, 0.f) * DetectRadius;
}

} // namespace

bool IsHeld(Vec3 stick)
{
    return SqrLength(stick) >= 0.0001f;
}

bool CanAimAt(Vec3 ownerPos, const Unit* unit)
{
    if (!unit || !unit->CanBeTargeted())
        return false;
    const Vec3 position = unit->Object().Position();
    return SqrLength(Flat(position - ownerPos)) <= DetectRadius * DetectRadius &&
           (unit->IgnoreLineOfSight() || Utils::NavMeshLos::HasLineOfSight(ownerPos, position));
}

Unit* PickInDetectByInputDirection(Vec3 ownerPos, Vec3 stick, const Unit* currentTarget)
{
    Best<Unit> best;
    for (Unit* unit : UnitCache::Instance().Values()) {
        if (!HasEnemyType(unit) || !CanAimAt(ownerPos, unit))
            continue;
        // The score is negated for Best, so a positive head start favours the current target.
        const float headStart = unit == currentTarget ? Balance::CombatBalance::TargetSwitchHysteresis : 0;
        best.Offer(*unit, headStart - Score(Flat(unit->Object().Position() - ownerPos), stick));
    }
    return best.winner;
}

} // namespace Vardello::Combat::ComboTargeting
