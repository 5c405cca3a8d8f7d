#pragma once

#include "combat/hits/StrikeEffect.h"

namespace Engine {
class ParticleSystem;
}

namespace Vardello::Combat::Hits::EffectVisuals {

/// Streams an effect from one of the attacker's limbs until the strike ends.
class TrailStrikeEffect final : public CopyableStrikeEffect<TrailStrikeEffect> {
public:
    void ProcessCast(float deltaTime, float progress) override;
    void ProcessStrike(float deltaTime, float progress) override;
    void OnFinish() override;

    Template trailTemplate;
    /// None, or a limb that the attacker lacks, is the attacker's own object.
    StrikePointType attachPoint = StrikePointType::None;
    bool emitDuringCast = true;

private:
    void StartTrail();

    Ref<ParticleSystem> trail;
};

} // namespace Vardello::Combat::Hits::EffectVisuals
