/*
 * Plays timed effects and counts each down until its instance goes back to the pool or is
 * destroyed. PlayEffect lists the instance in effectsPool, OnUpdate lowers its timer, and Remove
 * cleans up for both expiry and disposal. effectsPool holds the effects now playing; the spare
 * instances belong to Engine::ObjectPool.
 */
#include "legacy/models/effects/TimedEffectsModel.h"

#include "engine/scene/ObjectPool.h"

#include <algorithm>

namespace Content::Scripts::DataModels {

void TimedEffectModel::OnInitialize()
{
    ChildModel::OnInitialize();
    effectsPool.clear();
    expiredEffects.clear();
    // An effect whose template the scene has not wired has nothing to prewarm; playing it is the error.
    if (Entry().usePooling && Entry().poolPrewarmSize > 0 && FX())
        Engine::ObjectPool::Prewarm(FX(), Entry().poolPrewarmSize);
}

void TimedEffectModel::PlayEffect(Engine::Vec3 position, Engine::Quat rotation, Engine::SceneObject* parent,
                                  float duration)
{
    // Exactly 0 asks for the default; a negative duration is kept and expires at the next update.
    if (duration == 0)
        duration = EffectLifetime();
    Engine::SceneObject* instance = nullptr;
    if (Entry().usePooling) {
        instance = &Engine::ObjectPool::Pick(FX(), position, rotation, Entry().poolPrewarmSize);
        if (parent)
            instance->SetParent(parent);
    } else {
        instance = &FX().Instantiate(position, rotation, parent);
    }
    // A pooled instance comes back with the timer of its last use, which is taken over rather than doubled.
    auto* effect = instance->Find<TimedEffect>();
    if (!effect)
        effect = &instance->Add<TimedEffect>();
    effect->timer = duration;
    // A reused instance may still be listed, and a second listing would count its timer down twice
    // per update.
    if (std::ranges::find(effectsPool, Engine::Ref<TimedEffect>(effect)) == effectsPool.end())
        effectsPool.emplace_back(effect);
}

void TimedEffectModel::OnUpdate(float deltaTime)
{
    ChildModel::OnUpdate(deltaTime);
    // Expired effects are only collected here, because Remove erases from the list being walked. A
    // timer of 0.25 with steps of 0.1 expires on the third update.
    for (const auto& effect : effectsPool) {
        if (!effect) {
            expiredEffects.push_back(effect);
            continue;
        }
        effect->timer -= deltaTime;
        if (effect->timer <= 0)
            expiredEffects.push_back(effect);
    }
    for (const auto& effect : expiredEffects)
        Remove(effect);
    expiredEffects.clear();
}

void TimedEffectModel::OnDispose()
{
    ChildModel::OnDispose();
    // Walks a copy, since Remove shrinks effectsPool.
    for (const auto& effect : std::vector(effectsPool))
        Remove(effect);
    effectsPool.clear();
}

void TimedEffectModel::Remove(const Engine::Ref<TimedEffect>& effect)
{
    // The argument may refer into effectsPool, where erasing would shift or end it, so a copy is
    // held.
    const Engine::Ref<TimedEffect> kept = effect;
    std::erase(effectsPool, kept);
    // The object is already gone; only its listing had to go.
    if (!kept)
        return;
    Engine::SceneObject& instance = kept->Object();
    if (Entry().usePooling)
        Engine::ObjectPool::Release(instance);
    else
        instance.Destroy();
}

} // namespace Content::Scripts::DataModels
