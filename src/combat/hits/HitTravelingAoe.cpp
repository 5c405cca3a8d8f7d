/*
 * Sends a travelling area on its way. OnStrikeBegin stores the start pose for the owner, and Apply
 * passes it, with the blow and the settings, to a runtime component on a new object.
 * TravelingAoePath turns the start pose and settings into a position that moves on with each
 * Advance.
 */
#include "combat/hits/HitTravelingAoe.h"

#include "combat/combos/ComboExecutor.h"
#include "combat/hits/TravelingAoeHitRuntime.h"
#include "combat/units/Unit.h"

namespace Vardello::Combat::Hits::HitVariants {

void HitTravelingAoe::OnStrikeBegin(const ComboExecutor& executor)
{
    if (const Unit* owner = executor.OwnerUnit())
        snapshots[owner->Object().InstanceId()] = CreateSnapshot(*owner);
}

int HitTravelingAoe::Apply(const ComboExecutor& executor)
{
    const Unit* owner = executor.OwnerUnit();
    if (!owner || !executor.CurrentStrike())
        return 0;
    SceneObject::Create("~TravelingAoeHit")
        .Add<TravelingAoeHitRuntime>(Blow::Of(executor), *this, TryGetSnapshot(&*owner).value());
    return returnHitOnSpawn ? 1 : 0;
}

HitTravelingAoe::Snapshot HitTravelingAoe::CreateSnapshot(const Unit& owner) const
{
    const Vec3 facing = Flat(owner.Object().Forward());
    // An owner facing almost straight up or down has no usable horizontal direction; below a
    // length of 0.01 the world's forward replaces it, as normalizing would give a meaningless
    // result.
    const Vec3 direction = SqrLength(facing) < 0.0001f ? Axis::Forward : Normalized(facing);
    return {GroundPoint(owner, localOffset), LookRotation(direction), direction};
}

std::optional<HitTravelingAoe::Snapshot> HitTravelingAoe::TryGetSnapshot(const Unit* owner) const
{
    if (!owner)
        return std::nullopt;
    const auto stored = snapshots.find(owner->Object().InstanceId());
    return stored == snapshots.end() ? CreateSnapshot(*owner) : stored->second;
}

TravelingAoePath::TravelingAoePath(const HitTravelingAoe::Snapshot& start, const TravelingAoeSettings& settings)
    : start(start), distance(std::max(settings.distance, SmallestArea)), speed(std::max(settings.speed, SmallestArea))
{
}

void TravelingAoePath::Advance()
{
    // The cap makes the path end exactly at its distance: from 7.9 m, a frame of 0.05 s at 8 m/s
    // would reach 8.3 but stops at 8.
    traveled = std::min(distance, traveled + speed * Time::Delta());
}

} // namespace Vardello::Combat::Hits::HitVariants
