/*
 * Runs one layer's state machine: Advance picks a due transition, enters its state and moves time
 * on, and Contribute turns the states into a pose. While next is set a cross-fade is under way and
 * fadeDuration is above 0; held is set during such a fade alone. Contribute also keeps the pose it
 * showed, which Enter needs when a fade is interrupted.
 */
#include "engine/animation/LayerPlayback.h"

#include "engine/core/Global.h"

#include <algorithm>

namespace Engine {

// A layer without states makes at(0) throw.
LayerPlayback::LayerPlayback(const AnimatorLayer& layer, const AnimatorParameters& parameters)
    : weight(layer.weight), layer(&layer), current(layer.states.at(0), parameters, 0)
{
}

void LayerPlayback::Enter(std::string_view state, float fadeSeconds, float normalizedTime,
                          const AnimatorParameters& parameters)
{
    const int index = layer->IndexOf(state);
    if (index < 0)
        return;
    StatePlayback entered(layer->states[index], parameters, normalizedTime);
    if (fadeSeconds <= 0) {
        current = std::move(entered);
        next.reset();
        held.reset();
        return;
    }

    if (next) {
        current = std::move(*next);
        // Empty if the layer has not been posed or had no weight; the fade then starts from the
        // current state instead.
        held = shown;
    }
    next = std::move(entered);
    fadeElapsed = 0;
    fadeDuration = fadeSeconds;
}

const AnimatorTransition* LayerPlayback::DueTransition(const AnimatorParameters& parameters) const
{
    // Judged from the state being faded to, so a fade can be interrupted by that state's own
    // transitions.
    const StatePlayback& latest = next ? *next : current;
    const auto isDue = [&](const AnimatorTransition& transition) {
        const auto holds = [&](const AnimatorCondition& condition) {
            return (parameters.Get(condition.parameter) != 0) == condition.value;
        };
        // With no conditions the exit time alone decides. Looping does not reset it: an exit time
        // of 0.9 still holds at 1.4.
        return std::ranges::all_of(transition.conditions, holds) &&
               (!transition.exitTime || latest.Info().normalizedTime >= *transition.exitTime);
    };

    // Leaving out the state already being played or entered keeps a condition that stays true from
    // restarting it with every step.
    for (const AnimatorTransition& transition : layer->anyStateTransitions)
        if (isDue(transition) && transition.to != latest.State().name)
            return &transition;
    for (const AnimatorTransition& transition : latest.State().transitions)
        if (isDue(transition))
            return &transition;
    return nullptr;
}

const AnimatorTransition* LayerPlayback::Advance(float seconds, const AnimatorParameters& parameters,
                                                 std::vector<std::string>& events)
{
    const AnimatorTransition* transition = DueTransition(parameters);
    if (transition)
        Enter(transition->to, transition->duration, 0, parameters);

    // In a cross-fade the state being left keeps moving but its events are dropped, so the two
    // states do not both report.
    current.Advance(seconds, parameters, next ? nullptr : &events);
    if (!next)
        return transition;
    next->Advance(seconds, parameters, &events);
    fadeElapsed += seconds;
    if (fadeElapsed >= fadeDuration) {
        current = std::move(*next);
        next.reset();
        held.reset();
    }
    return transition;
}

void LayerPlayback::Contribute(Skeleton& skeleton, SkeletonPose& pose)
{
    if (weight <= 0) {
        // Forgotten while hidden, so that a later fade cannot start from an outdated pose.
        shown.reset();
        return;
    }
    SkeletonPose& own = shown ? *shown : shown.emplace();
    // Blending below changes the copy, so the held pose stays as it was for the next frame.
    if (held)
        own = *held;
    else
        current.Sample(skeleton, own);
    if (next) {
        SkeletonPose& incoming = Global<SkeletonPose, LayerPlayback>();
        next->Sample(skeleton, incoming);
        // Advance ends the fade once this would reach 1; 0.05 seconds into a fade of 0.2 it is
        // 0.25.
        own.BlendTo(incoming, fadeElapsed / fadeDuration);
    }

    if (layer->additive)
        pose.Add(own, weight);
    else if (weight < 1)
        pose.BlendTo(own, weight);
    else
        pose = own;
}

} // namespace Engine
