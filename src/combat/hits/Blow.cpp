/*
 * Gathers what a strike deals into a Blow and applies it to units found by physics overlaps. Of
 * reads the executor once, so the damage, knockback and layer mask stay fixed for the whole blow.
 * The sweeps look only at the opponents' layer and pass living units to a visitor, which deals the
 * damage itself and reports whether it hit.
 */
#include "combat/hits/Blow.h"

#include "combat/combos/ComboExecutor.h"
#include "combat/units/EnemyController.h"
#include "combat/units/UnitCache.h"
#include "combat/units/UnitKinds.h"
#include "engine/physics/Physics.h"

#include <array>

namespace Vardello::Combat::Hits {

namespace {

constexpr float LaneHeight = 2;
using ColliderBuffer = std::array<Collider*, 64>;

// Units are looked up by the id of the collider's own object, which relies on the collider sitting
// on the unit's root. Life is checked right before each visit, so a unit that died during an
// earlier visit is skipped.
int VisitLiving(std::span<Collider*> colliders, const Blow::Visitor& visit)
{
    int hits = 0;
    for (const Collider* collider : colliders)
        if (Unit* unit = UnitCache::Instance().Get(collider->Object().InstanceId()); unit && unit->IsAlive())
            hits += visit(*unit);
    return hits;
}

} // namespace

Blow Blow::Of(const ComboExecutor& executor)
{
    Blow blow{executor.OwnerUnit(), executor.CurrentStrike(), executor.CurrentStrikeDamage()};
    if (const Combo::StrikeRef* strikeRef = executor.GetStrikeRef(); strikeRef && strikeRef->causesKnockback)
        blow.knockback = {strikeRef->knockbackForce, strikeRef->knockbackDuration};
    const bool byPlayer = IsPlayer(executor.OwnerUnit());
    blow.opponents = Layers::Mask({byPlayer ? EnemyLayer : PlayerLayer});
    return blow;
}

void Blow::Damage(Unit& victim) const
{
    victim.TakeDamage(attacker, strike, damage);
}

void Blow::DamageAndPush(Unit& victim, Vec3 pushSource) const
{
    Damage(victim);
    // The push doesn't depend on the victim surviving the damage.
    if (auto* enemy = dynamic_cast<EnemyController*>(&victim); enemy && knockback)
        enemy->ApplyKnockback(pushSource, knockback->force, knockback->duration);
}

int Blow::SweepSphere(Vec3 center, float radius, const Visitor& visit) const
{
    ColliderBuffer buffer;
    return VisitLiving(Physics::OverlapSphere(center, std::max(radius, SmallestArea), buffer, opponents), visit);
}

int Blow::SweepLane(Vec3 origin, Quat rotation, float width, float length, const Visitor& visit) const
{
    ColliderBuffer buffer;
    const Vec3 halfExtents = Vec3(width, LaneHeight, length) / 2.f;
    // The overlap box is placed by its middle, so the origin moves up by half the height and
    // forward by half the length. Width 3 and length 4 give half extents of 1.5, 1 and 2, and a
    // centre 1 m up and 2 m ahead.
    const Vec3 center = origin + rotation * Vec3(0, halfExtents.y, halfExtents.z);
    return VisitLiving(Physics::OverlapBox(center, halfExtents, rotation, buffer, opponents), visit);
}

Vec3 GroundPoint(const Unit& unit, Vec3 localOffset)
{
    const SceneObject& feet = unit.footPoint ? *unit.footPoint : unit.Object();
    // Flat drops the height of the transformed point, so on an upright unit the offset's y has no
    // effect.
    return Flat(unit.Object().TransformPoint(localOffset)) + Axis::Up * feet.Position().y;
}

} // namespace Vardello::Combat::Hits
