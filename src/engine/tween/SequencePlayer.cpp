/*
 * Builds a fresh tween sequence from the list of steps each time it plays. StartTimes lays the
 * steps out in time, and Start inserts a tween or a callback for each that has one, mirrored in
 * time for a backward play. What each step's begin returned is kept in begun, so that a backward
 * play can return to the values from which the forward one set out.
 */
#include "engine/tween/SequencePlayer.h"

#include <algorithm>

namespace Engine {

namespace {

using Apply = std::function<void(float)>;

SequenceStep PoseStep(Ref<SceneObject> target, Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3),
                      std::optional<Vec3> from, Vec3 to, float duration, Ease ease)
{
    const auto begin = [=]() -> Apply {
        // Read when the step begins, so it sees what earlier steps did to the target.
        const Vec3 start = from ? *from : target ? (*target.*get)() : to;
        return [=](float t) {
            if (target)
                (*target.*set)(LerpUnclamped(start, to, t));
        };
    };
    return {.duration = duration, .ease = ease, .begin = begin};
}

} // namespace

SequenceStep SequenceStep::Wait(float seconds)
{
    return {.duration = seconds};
}

SequenceStep SequenceStep::Call(std::function<void()> callback)
{
    return {.callback = std::move(callback)};
}

SequenceStep SequenceStep::Move(Ref<SceneObject> target, std::optional<Vec3> from, Vec3 to, float duration, Ease ease)
{
    return PoseStep(target, &Transform::LocalPosition, &Transform::SetLocalPosition, from, to, duration, ease);
}

SequenceStep SequenceStep::Scale(Ref<SceneObject> target, std::optional<Vec3> from, Vec3 to, float duration, Ease ease)
{
    return PoseStep(target, &Transform::LocalScale, &Transform::SetLocalScale, from, to, duration, ease);
}

SequenceStep SequenceStep::Drive(float duration, Ease ease, std::function<void(float)> apply)
{
    return {.duration = duration, .ease = ease, .begin = [apply = std::move(apply)] { return apply; }};
}

SequenceStep SequenceStep::Joined() &&
{
    joined = true;
    return std::move(*this);
}

void SequencePlayer::Play(std::function<void()> onComplete)
{
    Start(false, std::move(onComplete));
}

void SequencePlayer::PlayBackward(std::function<void()> onComplete)
{
    Start(true, std::move(onComplete));
}

void SequencePlayer::Kill(KillMode mode)
{
    play.Kill(mode);
}

float SequencePlayer::Duration() const
{
    return StartTimes().back();
}

void SequencePlayer::OnEnable()
{
    if (playOnEnable)
        Play();
}

std::vector<float> SequencePlayer::StartTimes() const
{
    std::vector<float> times;
    float end = 0;
    for (const SequenceStep& step : steps) {
        // Steps of 2, a joined 1 and 0.5 seconds start at 0, 0 and 2, with the end at 2.5. A
        // joined first step has nothing to join and starts at 0.
        times.push_back(step.joined && !times.empty() ? times.back() : end);
        end = std::max(end, times.back() + step.duration / speed);
    }
    // One more entry, for where a further step would start.
    times.push_back(end);
    return times;
}

void SequencePlayer::Start(bool backward, std::function<void()> onComplete)
{
    play.Kill();
    const std::vector<float> times = StartTimes();
    const float length = times.back();
    begun.resize(steps.size());
    // The interval gives the sequence its full length up front, since Wait steps insert nothing.
    play = Tweens::Sequence(*this).SetClock(clock).SetLoops(loops, loopType).AppendInterval(length);
    play.OnComplete(std::move(onComplete));

    for (std::size_t i = 0; i < steps.size(); ++i) {
        const SequenceStep& step = steps[i];
        if (step.callback && !backward)
            play.InsertCallback(times[i], step.callback);
        if (!step.begin)
            continue;
        const auto begin = [this, i, backward, step]() -> Apply {
            // A step that never began has no start value to return to, so it reads one now.
            if (!backward || !begun[i])
                begun[i] = step.begin();
            return [apply = begun[i], ease = step.ease, backward](float t) {
                apply(Evaluate(ease, backward ? 1 - t : t));
            };
        };
        const float duration = step.duration / speed;
        // Mirrored in time: of 2.5 seconds, a step from 0 to 1 plays from 1.5 to 2.5. The tween is
        // linear because the function above already applies the step's ease.
        play.Insert(backward ? std::max(0.f, length - times[i] - duration) : times[i],
                    Tweens::Custom(*this, duration, begin).SetEase(Ease::Linear));
    }
}

} // namespace Engine
