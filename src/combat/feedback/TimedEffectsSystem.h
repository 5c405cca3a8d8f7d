#pragma once

#include "combat/feedback/PlayingEffects.h"

namespace Vardello::Systems {

/// Plays pooled particle effects for a limited time. Found through its service slot.
class TimedEffectsSystem : public Component {
public:
    using TimedEffectData = PlayingEffects::Effect;

    /// Plays the template at a world pose, following the parent if there is one. A negative lifetime leaves the length
    /// to the particles, and a negative layer keeps the template's. Logs an error and returns null for a template that
    /// is empty or has no particle system on its root.
    ParticleSystem* SpawnEffect(const Template& effect, Vec3 position, Quat rotation, SceneObject* parent = nullptr,
                                float lifetime = -1, bool useUnscaledTime = false, int layer = -1);
    /// Ends one of its effects now; nothing for any other.
    void Interrupt(const ParticleSystem* particle) { effects.Interrupt(particle); }
    /// What the effect has emitted lives on until its time is up.
    void StopEmission(ParticleSystem* particle);

private:
    void OnCreate() override;
    void OnUpdate() override { effects.CountDown(); }
    void OnDestroy() override { effects.InterruptAll(); }

    PlayingEffects effects;
};

} // namespace Vardello::Systems
