/*
 * Takes effects from the object pool, plays them for a limited time and hands them back. Play
 * notes in an Effect the clock and layers that it changes. CountDown, Interrupt and InterruptAll
 * each end an effect through ReturnAt, which undoes those changes before the object goes to the
 * pool.
 */
#include "combat/feedback/PlayingEffects.h"

#include "engine/platform/Platform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "foundation/services/SceneObjectPool.h"

namespace Vardello::Systems {

namespace {

/// For an effect whose particles give no length.
constexpr float DefaultLifetime = 1;

std::vector<TrailRenderer*> RibbonsOf(const ParticleSystem& particle)
{
    return particle.Object().FindAllInChildren<TrailRenderer>(Inactive::Include);
}

void SetClock(ParticleSystem& particle, Clock clock)
{
    particle.SetClock(clock);
    for (TrailRenderer* ribbon : RibbonsOf(particle))
        ribbon->clock = clock;
}

} // namespace

ParticleSystem* PlayingEffects::Play(const Template& effect, Vec3 position, Quat rotation, const Options& options)
{
    SceneObject& object = SceneObjectPool::Instantiate(effect, position, rotation, options.parent);
    auto* particle = object.Find<ParticleSystem>();
    if (!particle) {
        SceneObjectPool::Destroy(object);
        return nullptr;
    }
    const float ownLength = particle->Length() > 0 ? particle->Length() : DefaultLifetime;
    // The particle's own clock is read here, before SetClock below can overwrite it. A negative
    // lifetime takes the effect's length, so -1 with a length of 0 gives 1 second, while a
    // lifetime of 0 is kept and ends at the next CountDown.
    Effect playing{particle, options.lifetime < 0 ? ownLength : options.lifetime, options.clock, particle->GetClock()};
    if (options.clock == Clock::Unscaled)
        SetClock(*particle, Clock::Unscaled);
    if (options.layer >= 0)
        MoveToLayer(object, options.layer, playing);
    particle->Play();
    // StopEmission switched the ribbons off when a pooled effect was last returned, so they must
    // be switched on again.
    for (TrailRenderer* ribbon : RibbonsOf(*particle))
        ribbon->emitting = true;
    effects.push_back(std::move(playing));
    return particle;
}

void PlayingEffects::StopEmission(ParticleSystem& particle)
{
    particle.Stop();
    for (TrailRenderer* ribbon : RibbonsOf(particle))
        ribbon->emitting = false;
}

void PlayingEffects::MoveToLayer(SceneObject& object, int layer, Effect& effect)
{
    // The descent ends at an object that is already on the layer, and its children are not
    // visited.
    if (object.Layer() == layer)
        return;
    effect.ownLayers.emplace_back(object, object.Layer());
    object.SetLayer(layer);
    for (SceneObject* child : object.Children())
        MoveToLayer(*child, layer, effect);
}

void PlayingEffects::CountDown()
{
    // Runs backwards because ReturnAt erases the entry: with three effects, removing index 1 moves
    // only index 2, which has had its turn.
    for (std::size_t index = effects.size(); index-- > 0;) {
        Effect& effect = effects[index];
        effect.duration -= Time::Delta(effect.clock);
        if (effect.duration <= 0 || !effect.particle)
            ReturnAt(index);
    }
}

void PlayingEffects::Interrupt(const ParticleSystem* particle)
{
    for (std::size_t index = effects.size(); particle && index-- > 0;)
        if (effects[index].particle == particle)
            return ReturnAt(index);
}

void PlayingEffects::InterruptAll()
{
    // At the end of the run the pools go too.
    while (!effects.empty() && !Platform::IsQuitting())
        ReturnAt(effects.size() - 1);
}

void PlayingEffects::ReturnAt(std::size_t index)
{
    // Moved out first, since the erase would destroy the entry that the rest of the method still
    // reads.
    const Effect effect = std::move(effects[index]);
    effects.erase(effects.begin() + static_cast<std::ptrdiff_t>(index));
    if (!effect.particle)
        return;
    StopEmission(*effect.particle);
    SetClock(*effect.particle, effect.ownClock);
    for (const auto& [object, layer] : effect.ownLayers)
        if (object)
            object->SetLayer(layer);
    SceneObjectPool::Destroy(effect.particle->Object());
}

} // namespace Vardello::Systems
