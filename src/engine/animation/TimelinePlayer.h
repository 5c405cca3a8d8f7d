#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/core/Event.h"
#include "engine/core/Time.h"
#include "engine/scene/Component.h"

#include <functional>

namespace Engine {

/// Plays a set of tracks along one time, in the animation phase of the frame.
class TimelinePlayer final : public Component {
public:
    /// Seconds.
    float duration = 1;
    /// Without it the timeline stops by itself at its end.
    bool loop = false;
    Clock clock = Clock::Scaled;

    /// Raised when a playing or paused timeline stops, by itself or through Stop.
    Event<> OnStopped;

    /// A track that is given the time at each evaluation.
    void AddTrack(std::function<void(float time)> track);
    /// A track that poses the object, and those below it, from a clip that begins at the given time.
    void AddClip(SceneObject& target, AnimationClipPtr clip, float startTime = 0);

    /// Plays from the current time, which Stop rewinds to 0.
    void Play();
    void Pause();
    /// Goes on, if paused.
    void Resume();
    void Stop();
    bool IsPlaying() const { return state == State::Playing; }
    bool IsPaused() const { return state == State::Paused; }

    float CurrentTime() const { return time; }
    void SetTime(float seconds) { time = seconds; }
    /// Applies every track at the current time.
    void Evaluate();

private:
    enum class State { Stopped, Playing, Paused };

    void OnEnable() override;
    void OnDisable() override;

    friend class AnimationSystem;
    void Tick();

    std::vector<std::function<void(float)>> tracks;
    State state = State::Stopped;
    float time = 0;
};

} // namespace Engine
