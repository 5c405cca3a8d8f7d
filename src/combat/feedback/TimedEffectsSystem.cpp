/*
 * Passes requests for particle effects on to a PlayingEffects member, which is counted down on
 * each update and cleared when the component is destroyed. The component publishes itself in its
 * service slot on creation, so callers have to allow for an empty slot before that.
 */
#include "combat/feedback/TimedEffectsSystem.h"

namespace Vardello::Systems {

void TimedEffectsSystem::OnCreate()
{
    Service<TimedEffectsSystem>::Set(this);
}

ParticleSystem* TimedEffectsSystem::SpawnEffect(const Template& effect, Vec3 position, Quat rotation,
                                                SceneObject* parent, float lifetime, bool useUnscaledTime, int layer)
{
    if (!effect) {
        Log::Error("[TimedEffectsSystem] The effect template is missing");
        return nullptr;
    }
    const Clock clock = useUnscaledTime ? Clock::Unscaled : Clock::Scaled;
    // Lifetime and layer go through as given, so their negative defaults are left for
    // PlayingEffects to interpret.
    ParticleSystem* particle = effects.Play(effect, position, rotation, {parent, lifetime, clock, layer});
    if (!particle)
        Log::Error("[TimedEffectsSystem] The template '{}' has no particle system", effect.Name());
    return particle;
}

void TimedEffectsSystem::StopEmission(ParticleSystem* particle)
{
    if (particle)
        PlayingEffects::StopEmission(*particle);
}

} // namespace Vardello::Systems
