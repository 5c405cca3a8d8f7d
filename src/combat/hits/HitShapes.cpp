/*
 * Decides whom a strike hurts, with one Apply for each shape. Apply builds a Blow from the
 * executor, takes the current target or sweeps an area for opponents, filters them in a visitor
 * where the shape is narrower than the sweep, and returns how many were hit. HitAoeSphereRectangle
 * works from the pose that OnStrikeBegin stored for the owner, while the other shapes read the
 * attacker's pose when the hit lands.
 */
#include "combat/hits/HitShapes.h"

#include "combat/Balance/Balance.h"
#include "combat/combos/ComboExecutor.h"
#include "combat/hits/Blow.h"
#include "combat/units/Unit.h"
#include "combat/units/UnitKinds.h"

#include <set>

namespace Vardello::Combat {

std::shared_ptr<StrikeHit> MakeDefaultHit()
{
    return std::make_shared<Hits::HitVariants::TargetedHit>();
}

} // namespace Vardello::Combat

namespace Vardello::Combat::Hits::HitVariants {

namespace {

// A player's reach doesn't depend on the strike. For other attackers findRange can extend the
// reach but never take it below StrikeHitRange, which also applies without a strike.
float Reach(const Blow& blow)
{
    if (IsPlayer(blow.attacker))
        return ComboExecutor::GetEffectiveHitRadius();
    return std::max(blow.strike ? blow.strike->findRange : 0, Balance::CombatBalance::StrikeHitRange);
}

/// Whether a direction lies in the cone of that full opening about the facing; its very edge does.
bool InCone(Vec3 direction, Vec3 facing, float opening)
{
    // The opening is shared by both sides of the facing, so 120 degrees reaches 60 to the left and
    // 60 to the right. The small margin keeps rounding from excluding the edge.
    return Angle(direction, facing) <= opening / 2 + 0.001f;
}

} // namespace

int TargetedHit::Apply(const ComboExecutor& executor)
{
    Unit* target = executor.CurrentTarget();
    if (!target || !target->IsAlive())
        return 0;
    const Blow blow = Blow::Of(executor);
    const SceneObject& attacker = blow.attacker->Object();
    const Vec3 targetPosition = target->Object().Position();
    // Height is left out of the distance, so a target on a step is as reachable as one on level
    // ground.
    if (Length(Flat(targetPosition - attacker.Position())) > Reach(blow))
        return 0;

    blow.DamageAndPush(*target, attacker.Position());
    if (!useSplash)
        return 1;
    // The target's position was read before it was pushed, so the knockback shifts neither this
    // centre nor the point that bystanders are pushed from.
    const Vec3 center = targetPosition + attacker.Rotation() * splashOffset;
    // The leading 1 is the target, which has already been hit; the visitor turns it away so that
    // it isn't hurt and counted twice.
    return 1 + blow.SweepSphere(center, splashRadius, [&](Unit& bystander) {
        if (&bystander == target || !SplashReaches(bystander.Object().Position() - center, attacker.Forward()))
            return false;
        blow.DamageAndPush(bystander, targetPosition);
        return true;
    });
}

bool TargetedHit::SplashReaches(Vec3 fromCentre, Vec3 facing) const
{
    // The sweep reports colliders that merely touch the sphere, whereas this goes by the unit's
    // position: at radius 2, a bystander standing 2.3 m away is refused even if its collider
    // reaches in. The radius has the same floor as in SweepSphere, so both agree on tiny values.
    return Length(Flat(fromCentre)) <= std::max(splashRadius, SmallestArea) + 0.0001f &&
           (splashShape != SplashShape::Sector || InCone(Flat(fromCentre), Flat(facing), splashAngleDeg));
}

int HitAoeSphere::Apply(const ComboExecutor& executor)
{
    const Blow blow = Blow::Of(executor);
    // Touching the sphere with the collider is enough here; the unit's position isn't tested.
    return blow.SweepSphere(executor.Object().Position(), radius, [&](Unit& victim) {
        blow.Damage(victim);
        return true;
    });
}

int HitAoeSegment::Apply(const ComboExecutor& executor)
{
    const Blow blow = Blow::Of(executor);
    const SceneObject& attacker = executor.Object();
    return blow.SweepSphere(attacker.Position(), radius, [&](Unit& victim) {
        // Unlike the splash test, this angle includes height: a victim 1 m ahead and 1 m up is 45
        // degrees off the facing.
        if (!InCone(victim.Object().Position() - attacker.Position(), attacker.Forward(), angle))
            return false;
        blow.Damage(victim);
        return true;
    });
}

int HitAoeRectangle::Apply(const ComboExecutor& executor)
{
    const Blow blow = Blow::Of(executor);
    const SceneObject& attacker = executor.Object();
    return blow.SweepLane(attacker.TransformPoint(localOffset), attacker.Rotation(), width, length, [&](Unit& victim) {
        blow.DamageAndPush(victim, attacker.Position());
        return true;
    });
}

void HitAoeSphereRectangle::OnStrikeBegin(const ComboExecutor& executor)
{
    // A new strike overwrites the owner's previous entry. Keying by owner keeps attackers that
    // share this hit object apart.
    if (const Unit* owner = executor.OwnerUnit())
        snapshots[owner->Object().InstanceId()] = CreateSnapshot(*owner);
}

int HitAoeSphereRectangle::Apply(const ComboExecutor& executor)
{
    const Blow blow = Blow::Of(executor);
    const Snapshot area = TryGetSnapshot(&*blow.attacker).value();
    // Both sweeps share this set, so a unit in both areas is hit once, and is pushed from the
    // circle's centre because the circle goes first. Three in the circle and four in the lane,
    // with one in both, return 6.
    std::set<int> alreadyHit;
    const auto pushFrom = [&](Vec3 source) {
        // The source is captured by value because the parameter is gone once pushFrom has returned
        // this visitor.
        return [&, source](Unit& victim) {
            const bool first = alreadyHit.insert(victim.Object().InstanceId()).second;
            if (first)
                blow.DamageAndPush(victim, source);
            return first;
        };
    };
    const int inCircle = blow.SweepSphere(area.sphereCenter, radius, pushFrom(area.sphereCenter));
    return inCircle +
           blow.SweepLane(area.rectangleOrigin, area.rotation, width, length, pushFrom(area.rectangleOrigin));
}

std::optional<HitAoeSphereRectangle::Snapshot> HitAoeSphereRectangle::TryGetSnapshot(const Unit* owner) const
{
    if (!owner)
        return std::nullopt;
    const auto stored = snapshots.find(owner->Object().InstanceId());
    // A pose made here isn't stored, so until a strike begins, repeated calls follow the owner's
    // movement.
    return stored == snapshots.end() ? CreateSnapshot(*owner) : stored->second;
}

HitAoeSphereRectangle::Snapshot HitAoeSphereRectangle::CreateSnapshot(const Unit& owner) const
{
    return {GroundPoint(owner, sphereLocalOffset), GroundPoint(owner, rectangleLocalOffset), owner.Object().Rotation()};
}

} // namespace Vardello::Combat::Hits::HitVariants
