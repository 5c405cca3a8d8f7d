#pragma once

#include "combat/hits/HitTravelingAoe.h"
#include "combat/hits/StrikeEffect.h"

namespace Vardello {
class SplashVisualizer;
}

namespace Vardello::Combat::Hits::EffectVisuals {

/// Sweeps a band over the ground that the hit shape covers, at the impact.
class SplashStrikeEffect final : public CopyableStrikeEffect<SplashStrikeEffect> {
public:
    void OnImpact() override;

    /// Has a SplashVisualizer on its root.
    Template splashVisualizerTemplate;
    float duration = 0.5f;

private:
    /// Each shows one splash at a place, and returns it; null for a template without a visualiser.
    SplashVisualizer* ShowRound(Vec3 position, Quat rotation, float radius, float angle = 360) const;
    SplashVisualizer* ShowLane(Vec3 position, Quat rotation, float width, float length) const;
    SplashVisualizer* Take(Vec3 position, Quat rotation) const;
    void SendAlong(const HitVariants::HitTravelingAoe& wave) const;
};

/// Carries a splash along with a travelling area, and hides it when the area has arrived.
class TravelingAoeSplashRuntime : public Component {
public:
    TravelingAoeSplashRuntime(SplashVisualizer& visualizer, const HitVariants::TravelingAoePath& path);

private:
    void OnUpdate() override;

    Ref<SplashVisualizer> visualizer;
    HitVariants::TravelingAoePath path;
};

} // namespace Vardello::Combat::Hits::EffectVisuals
