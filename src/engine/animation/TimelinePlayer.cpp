/*
 * Drives a list of functions with one shared time. While enabled, the player is listed with the
 * AnimationSystem; Tick moves the time, evaluates the tracks and stops at the end.
 */
#include "engine/animation/TimelinePlayer.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Skeleton.h"
#include "engine/core/Global.h"
#include "engine/scene/SceneObject.h"

#include <utility>

namespace Engine {

void TimelinePlayer::OnEnable()
{
    Global<AnimationSystem>().timelines.emplace_back(this);
}

void TimelinePlayer::OnDisable()
{
    std::erase(Global<AnimationSystem>().timelines, this);
}

void TimelinePlayer::AddTrack(std::function<void(float time)> track)
{
    tracks.push_back(std::move(track));
}

void TimelinePlayer::AddClip(SceneObject& target, AnimationClipPtr clip, float startTime)
{
    // The track owns its skeleton, which takes rest poses at the first evaluation, not here.
    // Before the start time it holds the clip's first moment.
    AddTrack(
        [skeleton = Skeleton(target), pose = SkeletonPose(), clip = std::move(clip), startTime](float now) mutable {
            const float elapsed = std::max(0.f, now - startTime);
            skeleton.Sample(clip, clip->loop ? Repeat(elapsed, clip->length) : elapsed, false, pose);
            skeleton.Apply(pose);
        });
}

void TimelinePlayer::Play()
{
    state = State::Playing;
}

void TimelinePlayer::Pause()
{
    if (IsPlaying())
        state = State::Paused;
}

void TimelinePlayer::Resume()
{
    if (IsPaused())
        state = State::Playing;
}

void TimelinePlayer::Stop()
{
    time = 0;
    // The state and time are reset before the event, so a handler may call Play again and have it
    // last.
    if (std::exchange(state, State::Stopped) != State::Stopped)
        OnStopped.Raise();
}

void TimelinePlayer::Evaluate()
{
    for (const auto& track : tracks)
        track(time);
}

void TimelinePlayer::Tick()
{
    if (!IsPlaying())
        return;
    time += Time::Delta(clock);
    // A loop of no length has nothing to repeat, so it ends too.
    const bool ended = time >= duration && (!loop || duration <= 0);
    time = ended ? duration : Repeat(time, duration);
    // Must come before Stop, which rewinds: at duration 2, a step from 1.9 to 2.1 shows the tracks
    // exactly 2.
    Evaluate();
    if (ended)
        Stop();
}

} // namespace Engine
