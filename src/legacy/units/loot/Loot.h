#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "foundation/ui/StyleAsset.h"

#include <memory>

namespace Engine {
class ParticleSystem;
}

namespace Content::Scripts::Loot {

class BaseLootData;

/// A glowing pickup: it hops out of the body, lies still a moment, then flies into the player and pays. A far one
/// waits on the ground until its show timer, counted while the player is far, runs out.
class Loot final : public Engine::Component {
public:
    /// Within this distance of the player it flies at once.
    static constexpr float AUTO_COLLECT_DISTANCE = 5;
    /// Seconds after SetData before it may move.
    static constexpr float SPAWN_WAIT = 2;
    static constexpr float NEAR_FLY_TIME = 0.3f;
    static constexpr float FAR_FLY_TIME = 0.5f;

    /// One colour per rarity name; a rarity without one glows white.
    std::shared_ptr<const Tallomer::StyleComponents::StyleAssets::ColorStyleAsset> raritiesColor;
    Engine::Ref<Engine::ParticleSystem> glowFx1, glowFx2, glowFx3;

    /// What it pays, how long a far one waits, and its glow by the rarity; it starts again at its original scale.
    void SetData(std::shared_ptr<BaseLootData> data, float showTimer);
    /// Starts the flight into the target, shrinking on the way.
    void FlyToTarget(Engine::SceneObject& target, float flyTime);

    const std::shared_ptr<BaseLootData>& Data() const { return data; }
    float ShowTimer() const { return showTimer; }
    bool ProcessCollect() const { return processCollect; }
    Engine::SceneObject* FlyTarget() const { return flyTarget; }
    float FlyTime() const { return flyTime; }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void WaitForPlayer(float dt);
    void Fly();

    std::shared_ptr<BaseLootData> data;
    float showTimer = 0;
    bool processCollect = false;
    float flyStartTime = 0;
    float spawnTimer = 0;
    Engine::Vec3 flyStartPosition{};
    Engine::Tween scaleTween;
    Engine::Ref<Engine::SceneObject> flyTarget;
    float flyTime = 0;
    /// The scale it was made with, which each use from the pool starts from again.
    Engine::Vec3 originalScale{1};
};

} // namespace Content::Scripts::Loot
