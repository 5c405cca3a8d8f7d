#pragma once

#include "engine/animation/StatePlayback.h"

namespace Engine {

/// The state machine of one animator layer: the state that it is in, and the cross-fade to the next.
class LayerPlayback {
public:
    /// The layer has at least one state, and outlives this.
    LayerPlayback(const AnimatorLayer& layer, const AnimatorParameters& parameters);

    float weight;

    const AnimatorLayer& Definition() const { return *layer; }
    const StatePlayback& Current() const { return current; }
    const std::optional<StatePlayback>& Next() const { return next; }

    /// Fades to the state, or cuts when the time is 0. An unknown state is ignored.
    void Enter(std::string_view state, float fadeSeconds, float normalizedTime, const AnimatorParameters& parameters);
    /// Takes a transition that is due, then moves on in time, appending the events that pass. Returns the transition
    /// taken, if any.
    const AnimatorTransition* Advance(float seconds, const AnimatorParameters& parameters,
                                      std::vector<std::string>& events);
    /// Lays this layer over the pose of those below.
    void Contribute(Skeleton& skeleton, SkeletonPose& pose);

private:
    const AnimatorTransition* DueTransition(const AnimatorParameters& parameters) const;

    const AnimatorLayer* layer;
    StatePlayback current;
    std::optional<StatePlayback> next;
    float fadeElapsed = 0;
    float fadeDuration = 0;
    /// The pose last shown. A fade that interrupts another starts from it, held still, so that nothing jumps.
    std::optional<SkeletonPose> shown;
    std::optional<SkeletonPose> held;
};

} // namespace Engine
