/*
 * Sizes a pattern of ground cracks from the strike's hit shape at the moment of impact, and adds
 * up to two particle effects and a camera shake. Radius acts as the gate: at SmallestArea or
 * below, none of these appear.
 */
#include "combat/hits/EarthquakeStrikeEffect.h"

#include "combat/feedback/StrikeFeedback.h"
#include "combat/feedback/TimedEffectsSystem.h"
#include "combat/hits/Blow.h"
#include "combat/hits/HitShapes.h"
#include "combat/units/Unit.h"

namespace Vardello::Combat::Hits::EffectVisuals {

using namespace HitVariants;

// An override above 0.01 wins over the hit shape. Lanes, travelling areas and the circle-and-lane
// shape give 0, even where they have a radius of their own, so they need an override to show
// anything, the shake included.
float EarthquakeStrikeEffect::Radius() const
{
    if (overrideRadius > SmallestArea)
        return overrideRadius;
    if (const auto* sphere = HitAs<HitAoeSphere>())
        return sphere->radius;
    if (const auto* segment = HitAs<HitAoeSegment>())
        return segment->radius;
    const auto* targeted = HitAs<TargetedHit>();
    return targeted && targeted->useSplash ? targeted->splashRadius : 0;
}

void EarthquakeStrikeEffect::OnImpact()
{
    const float radius = Radius();
    if (!data.unit || radius <= SmallestArea)
        return;
    // A strike that needs no target lands around the attacker, however far off its last target stands.
    const bool aimed = data.target && data.strikeRef->targetMode == Combo::TargetMode::Target;
    const Vec3 centre = (aimed ? data.target : data.unit)->Object().Position();
    GroundCracksEffect::Spawn(centre, radius, cracks);
    // The cracks and the shake don't need this service; only the ring and the dust are left out
    // without it. In a preview these two run on unscaled time.
    if (auto* timedEffects = Service<Systems::TimedEffectsSystem>::Get())
        for (const Template& effect : {impactRingTemplate, dustTemplate})
            if (effect)
                timedEffects->SpawnEffect(effect, centre, {}, nullptr, -1, data.isPreview);
    if (cameraShakePower > 0)
        StrikeFeedback::ShakeCamera(*data.unit, cameraShakePower);
}

} // namespace Vardello::Combat::Hits::EffectVisuals
