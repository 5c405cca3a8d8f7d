#pragma once

#include "engine/tasks/Waits.h"
#include "foundation/Prelude.h"

#include <deque>

namespace Vardello::Utils {
class MainCamera;
}
namespace Vardello::Cameras {
class FocusCamera;
}

namespace Vardello::Systems {

/// Turns the camera from the player to a place and back; the player cannot move in between.
/// Every callback is called exactly once and every wait ends: a transition that another replaces counts as finished.
class FocusCameraSystem : public Component {
public:
    using Callback = std::function<void()>;

    float focusTransitionTime = 1;
    float returnTransitionTime = 1;
    /// Taken from their service slots when unset.
    Ref<Utils::MainCamera> mainCamera;
    Ref<Cameras::FocusCamera> focusCamera;

    /// Looks at the target, or takes the pose of the camera position if there is one. A negative time is the default.
    /// A null target does nothing at all.
    void FocusOnTarget(SceneObject* target, SceneObject* cameraPosition, float transitionTimeIn = -1,
                       Callback onComplete = {});
    /// Goes back to the player, or on to a waiting hand-over.
    void RevertToOriginal(float transitionTimeOut = -1, Callback onComplete = {});
    /// Takes the camera over as soon as the present focus lets go of it; the task ends when it has arrived.
    Task<> RequestHandoverAsync(SceneObject& target, SceneObject* cameraPosition, float transitionTime);
    /// Each ends with the transition of its kind that is under way now, or at once.
    Task<> WaitForFocusCompletionAsync() const { return WaitForTransition(TransitionType::Focus); }
    Task<> WaitForRevertCompletionAsync() const { return WaitForTransition(TransitionType::Revert); }

    /// From the first focus until the camera is back.
    bool IsFocusing() const { return original.has_value(); }
    bool InTransition() const { return transition.has_value(); }
    bool HasPendingHandover() const { return !handovers.empty(); }

private:
    enum class TransitionType { Focus, Revert };

    struct Transition {
        TransitionType type;
        float endTime;
        Callback onComplete;
        CompletionSource<> finished{};

        void Finish() const;
    };

    struct HandoverRequest {
        Ref<SceneObject> target;
        Ref<SceneObject> cameraPosition;
        float transitionTime;
        CompletionSource<> arrived;
    };

    /// The rig as it was before the first focus.
    struct RigState {
        float blendTime;
        int mainPriority;
        int focusPriority;
    };

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    bool ResolveCameras();
    void BeginFocusing();
    void EndFocusing();
    void BeginTransition(TransitionType type, float seconds, Callback onComplete);
    Task<> WaitForTransition(TransitionType type) const;
    bool IsReturning() const { return transition && transition->type == TransitionType::Revert; }
    /// False when its target is gone.
    bool StartHandover(const HandoverRequest& request);

    std::optional<RigState> original;
    std::optional<Transition> transition;
    std::deque<HandoverRequest> handovers;
};

} // namespace Vardello::Systems
