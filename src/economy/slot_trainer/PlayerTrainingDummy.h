#pragma once

#include "engine/tween/Tween.h"
#include "foundation/Prelude.h"

#include <optional>

namespace Engine {
class Animator;
}

namespace Vardello::Utils {
class TimelineConfigurator;
}

namespace Vardello::Training {

/// A state that another animator plays along with the dummy.
struct ExternalAnimatorAction {
    Ref<Animator> animator;
    std::string stateName;
};

/// The figure that acts out each spin in the player's place. Its training scene pauses while it does.
class PlayerTrainingDummy final : public Component {
public:
    /// The clip event that ends an action early.
    static constexpr const char* ActionEndEvent = "OnTrainingActionEnd";

    /// Found among the parents when unset.
    Ref<Utils::TimelineConfigurator> timelineConfigurator;
    Ref<Animator> animator;
    /// The layer of the action state.
    int animatorLayer = 0;
    std::string actionStateName;
    std::string idleStateName;
    /// The fade into the action: in seconds with resetActionOnPlay, else as a share of the state being left.
    bool resetActionOnPlay = true;
    float actionTransitionDuration = 0.15f;
    float actionTransitionDurationNormalized = 0.25f;
    float idleTransitionDuration = 0.2f;
    std::vector<ExternalAnimatorAction> onPlayActions;
    std::vector<ExternalAnimatorAction> onEndActions;

    /// Nothing while the dummy is inactive.
    void PlayIdle();
    /// Plays the one-second action over so many seconds, in place of one that is still running.
    void PlayAction(float duration);
    /// Completes the running action now.
    void OnTrainingActionEnd();

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
    };

    void OnCreate() override;
    void OnEnable() override;

    void RestorePose();
    void SetActionLayerWeight(float weight);

    std::optional<Pose> homePose;
    bool processAction = false;
    /// Ends an action whose clip has no end event.
    Tween fallbackTimer;
};

} // namespace Vardello::Training
