#pragma once

#include "combat/combos/Strike.h"
#include "combat/hits/Blow.h"
#include "combat/hits/HitTravelingAoe.h"

#include <set>

namespace Vardello::Combat::Hits::HitVariants {

/// A travelling area under way. It sweeps where it starts and then every frame, and destroys its object when it has
/// arrived, has spent itself on a hit, or has lost its attacker.
class TravelingAoeHitRuntime : public Component {
public:
    /// The blow must have a strike.
    TravelingAoeHitRuntime(const Blow& blow, const TravelingAoeSettings& settings,
                           const HitTravelingAoe::Snapshot& start);

private:
    void OnCreate() override;
    void OnUpdate() override;

    /// True when it damaged someone.
    bool ProcessHits();
    void BuildVisual();
    void SpawnAttachedVfx();
    void ReleaseAttachedVfx();
    void End();

    /// A copy, since the area may outlive the combo that sent it.
    Strike strike;
    Blow blow;
    TravelingAoeSettings settings;
    TravelingAoePath path;
    std::set<int> hitTargetIds;
    Ref<SceneObject> attachedVfx;
};

/// Lets the effect that an area carried linger, and then returns it to its pool.
class TravelingAoeAttachedVfxCleanup : public Component {
public:
    void ReturnToPoolAfter(float lifetime);

private:
    void OnUpdate() override;
    void OnDisable() override { remainingLifetime.reset(); }

    std::optional<float> remainingLifetime;
};

} // namespace Vardello::Combat::Hits::HitVariants
