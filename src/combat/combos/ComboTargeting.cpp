#include "combat/combos/ComboTargeting.h"

#include "combat/Balance/Balance.h"
#include "combat/units/Unit.h"
#include "combat/units/UnitCache.h"
#include "foundation/util/NavMeshUtils.h"

#include <limits>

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
    Unit* best = nullptr;
    float bestScore = std::numeric_limits<float>::infinity();
    for (Unit* unit : UnitCache::Instance().Values()) {
        if (!HasEnemyType(unit) || !CanAimAt(ownerPos, unit))
            continue;
        const float headStart = unit == currentTarget ? Balance::CombatBalance::TargetSwitchHysteresis : 0;
        const float score = Score(Flat(unit->Object().Position() - ownerPos), stick) - headStart;
        if (score < bestScore) {
            best = unit;
            bestScore = score;
        }
    }
    return best;
}

} // namespace Vardello::Combat::ComboTargeting
