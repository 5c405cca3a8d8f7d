#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

namespace Engine {

class LayerPlayback;
class Renderer;
class Skeleton;

/// What a layer is playing.
struct AnimatorStateInfo {
    std::string_view name;
    /// The whole part counts loops; it goes on past 1 for a clip that does not loop, too.
    float normalizedTime = 0;
    /// Of the state's first clip, in seconds; 1 without one.
    float length = 1;
};

/// Poses the objects below its own (its bones, found by name) from a controller's states, between update and late
/// update. Their local poses when it first animates them are their rest poses. It has no root motion.
/// A state or layer that does not exist is ignored. Switching it off freezes it.
class Animator final : public Component {
public:
    explicit Animator(AnimatorControllerPtr controller = nullptr);
    ~Animator() override;

    /// Multiplies the time of states and of cross-fades.
    float speed = 1;
    Clock clock = Clock::Scaled;
    /// If set, then while no camera sees this renderer states and events go on but the bones stand still.
    Ref<Renderer> shownBy;
    /// Poses the bones even while shownBy is unseen, for what rides on them, such as the strikers of a fighter.
    bool alwaysPose = false;

    /// Raised with the name of each clip event that passes.
    Event<std::string_view> OnClipEvent;
    /// Raised once the bones have been posed, for whatever completes the pose, such as inverse kinematics.
    Event<> OnPosed;

    const AnimatorControllerPtr& Controller() const { return controller; }
    /// Also rebinds.
    void SetController(AnimatorControllerPtr value);
    /// Back to the first states, the starting parameters and weights, and speed 1.
    void Rebind();
    /// Advances by the time, which may be 0, and poses the bones now.
    void Update(float seconds);

    float GetFloat(AnimatorId parameter) const { return parameters.Get(parameter); }
    void SetFloat(AnimatorId parameter, float value) { parameters.Set(parameter, value); }
    /// Moves part of the way to the value, as a lag of dampTime would in dt.
    void SetFloat(AnimatorId parameter, float value, float dampTime, float dt);
    bool GetBool(AnimatorId parameter) const { return GetFloat(parameter) != 0; }
    void SetBool(AnimatorId parameter, bool value) { SetFloat(parameter, value ? 1.f : 0.f); }

    int LayerCount() const;
    bool HasState(std::string_view state, int layer = 0) const;
    float LayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    /// Cuts to the state. Like the cross-fades it restarts a state that is already playing.
    void Play(std::string_view state, int layer = 0, float normalizedTime = 0);
    /// Fades to the start of the state over so many seconds.
    void CrossFadeInFixedTime(std::string_view state, float seconds, int layer = 0);
    /// Fades to the start of the state over a fraction of the current state's length.
    void CrossFade(std::string_view state, float normalizedDuration, int layer = 0);

    bool IsInTransition(int layer = 0) const;
    /// During a cross-fade, the state being left.
    AnimatorStateInfo CurrentState(int layer = 0) const;
    /// The state being faded to, if any.
    std::optional<AnimatorStateInfo> NextState(int layer = 0) const;

    /// Fades to a bare clip in place of the controller, until StopClip. One that does not loop holds its last pose.
    void PlayClip(AnimationClipPtr clip);
    void StopClip();
    bool IsPlayingClip() const { return playingClip; }

private:
    void OnEnable() override;
    void OnDisable() override;

    friend class AnimationSystem;

    /// Null for a layer that does not exist.
    const LayerPlayback* Layer(int index) const;
    LayerPlayback* Layer(int index);
    void Advance(float seconds);
    void Tick();
    void ApplyPose();

    AnimatorControllerPtr controller;
    AnimatorParameters parameters;
    std::vector<LayerPlayback> layers;
    /// A bare clip is one more layer, over all the others, whose weight fades in and out.
    AnimatorControllerPtr bareController;
    std::unique_ptr<LayerPlayback> bareLayer;
    bool playingClip = false;
    std::unique_ptr<Skeleton> skeleton;
};

} // namespace Engine
