#pragma once

#include "engine/tween/Ease.h"
#include "world/map/InterestPoint.h"

#include <vector>

namespace Engine {
class ParticleSystem;
}

namespace Vardello::Map::InterestPoints {

/// Switches objects on, growing them to a scale of 1, and off, after shrinking them away.
class ToggleObjectsInterestPoint final : public InterestPoint {
public:
    struct ObjectsEntry {
        Ref<SceneObject> object;
        /// The state that it ends in.
        bool toggleState = false;
    };

    std::vector<ObjectsEntry> objects;
    bool animated = true;
    float animationDuration = 0.5f;
    Ease easeType = Ease::OutBack;

    Task<> Interact() override;
    void InteractInstant() override;
    /// Scales the objects in or out together, when animated, and leaves each in its state.
    Task<> ToggleObjects();
};

/// Starts particle effects, and does not wait for them.
class PlayEffectsInterestPoint final : public InterestPoint {
public:
    std::vector<Ref<ParticleSystem>> effects;

    Task<> Interact() override;
};

} // namespace Vardello::Map::InterestPoints
