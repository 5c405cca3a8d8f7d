#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"

namespace Engine {

/// One step of a SequencePlayer. A step without a start value begins from wherever its target then is.
struct SequenceStep {
    static SequenceStep Wait(float seconds);
    static SequenceStep Call(std::function<void()> callback);
    /// Moves or scales the target in its parent's space.
    static SequenceStep Move(Ref<SceneObject> target, std::optional<Vec3> from, Vec3 to, float duration,
                             Ease ease = Ease::OutQuad);
    static SequenceStep Scale(Ref<SceneObject> target, std::optional<Vec3> from, Vec3 to, float duration,
                              Ease ease = Ease::OutQuad);
    /// Fades anything that has SetAlpha.
    template <class T>
    static SequenceStep Fade(T& target, float from, float to, float duration, Ease ease = Ease::OutQuad)
    {
        return Drive(duration, ease, [target = Ref<T>(target), from, to](float t) {
            if (target)
                target->SetAlpha(LerpUnclamped(from, to, t));
        });
    }
    /// Hands the eased progress from 0 to 1 to a function.
    static SequenceStep Drive(float duration, Ease ease, std::function<void(float)> apply);

    /// This step, starting together with the one before it.
    SequenceStep Joined() &&;

    float duration = 0;
    Ease ease = Ease::Linear;
    bool joined = false;
    /// Called when a forward play reaches the step; returns what applies its progress.
    std::function<std::function<void(float)>()> begin;
    std::function<void()> callback;
};

/// Plays a list of steps, forward or backward. Playing again replaces the running play, whose completion is dropped.
class SequencePlayer : public Component {
public:
    std::vector<SequenceStep> steps;
    Clock clock = Clock::Scaled;
    /// How much faster than written the next play runs; above 0.
    float speed = 1;
    bool playOnEnable = false;
    /// Plays in all, or Tween::Forever.
    int loops = 1;
    LoopType loopType = LoopType::Restart;

    void Play(std::function<void()> onComplete = {});
    /// Runs the steps from last to first, each from its end value to its start value. Call steps are skipped.
    void PlayBackward(std::function<void()> onComplete = {});
    /// Stops the running play; Complete first jumps to its end.
    void Kill(KillMode mode = KillMode::Leave);
    bool IsPlaying() const { return play.IsActive(); }
    float Duration() const;
    /// To co_await the end of the running play.
    Wait Finished() const { return play.Finished(); }

private:
    void OnEnable() override;

    std::vector<float> StartTimes() const;
    void Start(bool backward, std::function<void()> onComplete);

    /// What each step applied when it last began, which remembers its start value for a backward play.
    std::vector<std::function<void(float)>> begun;
    Tween play;
};

} // namespace Engine
