#pragma once

#include "combat/hits/GroundCracksEffect.h"
#include "combat/hits/StrikeEffect.h"

namespace Vardello::Combat::Hits::EffectVisuals {

/// Cracks the ground at the impact, under the target or else the attacker, with a ring, dust and a jolt of the camera.
class EarthquakeStrikeEffect final : public CopyableStrikeEffect<EarthquakeStrikeEffect> {
public:
    void OnImpact() override;

    /// 0 takes the radius of a round hit shape; with neither, nothing shows.
    float overrideRadius = 0;
    GroundCracksEffect::Look cracks;
    Template impactRingTemplate;
    Template dustTemplate;
    float cameraShakePower = 5;

private:
    float Radius() const;
};

} // namespace Vardello::Combat::Hits::EffectVisuals
