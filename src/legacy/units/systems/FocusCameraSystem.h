#pragma once

#include "engine/scene/Component.h"

#include <functional>

namespace Content::Scripts::Cameras {
class FocusCamera;
class MainCamera;
} // namespace Content::Scripts::Cameras

namespace Content::Scripts::Systems {

/// Blends to the focus camera aimed at a target and back, and tells the caller once each blend has had its time, on
/// the game clock. Stores itself in its slot when created.
class FocusCameraSystem final : public Engine::Component {
public:
    /// Seconds of the blend to the focus camera, and back; the older scene sets both from its data ("systems":
    /// "cameras").
    float focusTransitionTime = 1;
    float returnTransitionTime = 1;

    /// Ignored for a missing target or while a focus is active.
    void FocusOnTarget(Engine::SceneObject* target, std::function<void()> onComplete);
    /// Ignored unless a focus is active; replaces a callback that is still pending.
    void RevertToOriginal(std::function<void()> onComplete);
    /// Whether a blend is still having its time.
    bool InTransition() const { return inTransition; }
    /// Gives the brain back the blend time that it had before the focus.
    void RestoreOriginalBlendTime();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    /// Starts a blend of that length on the brain.
    void BeginTransition(float seconds, std::function<void()> onComplete);

    Engine::Ref<Cameras::MainCamera> mainCamera;
    Engine::Ref<Cameras::FocusCamera> focusCamera;
    Engine::Ref<Engine::SceneObject> originalTrackingTarget;
    float originalBlendTime = 0;
    bool isFocusing = false;
    bool inTransition = false;
    std::function<void()> pendingCompleteAction;
    float transitionEndTime = 0;
};

} // namespace Content::Scripts::Systems
