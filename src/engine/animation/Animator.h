#pragma once

#include "engine/animation/AnimatorController.h"
#include "engine/animation/ClipOverlay.h"
#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

#include <array>
#include <map>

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

/// Up to three clips held still at their times and mixed: each input over those before it, in turn blended or added
/// at its weight. An input without a clip does nothing.
struct AnimationMix {
    struct Input {
        AnimationClipPtr clip;
        /// Seconds into the clip.
        float time = 0;
        float weight = 1;
        bool additive = false;
    };
    std::array<Input, 3> inputs;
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
    /// A trigger is a bool that the first transition to need it turns off again.
    void SetTrigger(AnimatorId trigger) { SetBool(trigger, true); }
    void ResetTrigger(AnimatorId trigger) { SetBool(trigger, false); }
    /// Whether the controller declares the trigger.
    bool HasTrigger(AnimatorId trigger) const;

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

    /// Lays a clip over the controller's layers in a numbered slot, higher slots over lower ones, cross-fading from
    /// what the slot played before over the new clip's transitionIn.
    void PlayOverlay(int slot, AnimationClipPtr clip, OverlaySettings settings);
    /// Fades the slot out after the delay.
    void StopOverlay(int slot, float delay, float transitionOut);
    /// What plays in the slot, or null when it is free.
    ClipOverlay* Overlay(int slot);
    bool IsOverlayFree(int slot) { return Overlay(slot) == nullptr; }
    /// The root motion of the overlays since the last call.
    RootMotion TakeRootMotion() { return std::exchange(rootMotion, RootMotion{}); }

    /// Poses the bones from the mix in place of the controller's layers until ClearMix.
    void SetMix(AnimationMix value) { mix = std::move(value); }
    void ClearMix() { mix.reset(); }
    /// Poses the bones at once from one clip at a time in seconds, whether or not the animator runs.
    void SampleClip(const AnimationClipPtr& clip, float seconds);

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
    void AdvanceOverlays(float seconds);
    /// Turns off the triggers that a transition has just used.
    void ConsumeTriggers(const AnimatorTransition& taken);
    void Tick();
    void ApplyPose();
    void ContributeMix(SkeletonPose& pose);
    Skeleton& Bones();

    AnimatorControllerPtr controller;
    AnimatorParameters parameters;
    std::vector<LayerPlayback> layers;
    /// A bare clip is one more layer, over all the others, whose weight fades in and out.
    AnimatorControllerPtr bareController;
    std::unique_ptr<LayerPlayback> bareLayer;
    bool playingClip = false;
    /// What a slot plays, and what it fades from.
    struct OverlaySlot {
        std::optional<ClipOverlay> playing;
        std::optional<ClipOverlay> leaving;
    };
    std::map<int, OverlaySlot> overlays;
    RootMotion rootMotion;
    std::optional<AnimationMix> mix;
    std::unique_ptr<Skeleton> skeleton;
};

} // namespace Engine
