#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Content::Scripts::Systems {

/// Keeps one pulsing pointer on the ground under the player's current target, from the pool, for as long as the
/// player has one.
class PlayerTargetHighlightSystem final : public Engine::Component {
public:
    Engine::Template pointerTemplate;
    float fixedYPosition = 0.1f;
    float pulseTargetScale = 1.1f;
    float pulseDuration = 0.5f;
    Engine::Ease pulseEase = Engine::Ease::InOutSine;

    /// Takes a pointer from the pool under the target and starts its pulse.
    void SpawnPointer(const Engine::SceneObject& target);
    /// Stops the pulse and gives the pointer back.
    void ReleasePointer();
    /// The live pointer, or null.
    Engine::SceneObject* Pointer() const { return pointer; }

private:
    void OnUpdate() override;
    void OnDestroy() override;
    Engine::Vec3 SpotUnder(const Engine::SceneObject& target) const;

    Engine::Ref<Engine::SceneObject> pointer;
    Engine::Tween scaleTween;
};

} // namespace Content::Scripts::Systems
