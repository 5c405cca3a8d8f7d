#pragma once

#include "legacy/core/GameData.h"
#include "legacy/models/config/ModelConfigs.h"
#include "legacy/models/simple/AutoConfiguredParentModel.h"

namespace Content::Scripts::DataModels {

using Data::Scripts::TimedEffectEntry;

/// A kind of short visual effect: it spawns instances on request and removes each when its scaled time is up.
class TimedEffectModel final : public ChildModel<TimedEffectEntry, TimedEffectData> {
public:
    /// The seconds an instance has left.
    class TimedEffect final : public Engine::Component {
    public:
        float timer = 0;
    };

    using ChildModel::ChildModel;

    const Engine::Template& FX() const { return Entry().fx; }
    float EffectLifetime() const { return Entry().lifeTime; }
    /// Spawns one instance for the duration, or for the configured lifetime when it is 0.
    void PlayEffect(Engine::Vec3 position, Engine::Quat rotation, Engine::SceneObject* parent = nullptr,
                    float duration = 0);

    void OnInitialize() override;
    void OnUpdate(float deltaTime) override;
    void OnDispose() override;

private:
    void Remove(const Engine::Ref<TimedEffect>& effect);

    std::vector<Engine::Ref<TimedEffect>> effectsPool;
    std::vector<Engine::Ref<TimedEffect>> expiredEffects;
};

class TimedEffectsModel final
    : public AutoConfiguredParentModel<TimedEffectModel, TimedEffectEntry, TimedEffectData, TimedEffectsModel> {
public:
    TimedEffectsModel(Engine::Lifetime lifetime, std::shared_ptr<const Config<TimedEffectEntry>> config, GameData& data)
        : AutoConfiguredParentModel(std::move(lifetime), std::move(config), data.TimedEffects->Lookup())
    {
    }

    /// Throws the missing-child error without "effect_default_hit".
    TimedEffectModel& DefaultHitEffect() const { return Get("effect_default_hit"); }
};

} // namespace Content::Scripts::DataModels
