#pragma once

#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"

namespace Engine {

/// One run through an animator state: its time, and the mix of its clips.
class StatePlayback {
public:
    StatePlayback(const AnimatorState& state, const AnimatorParameters& parameters, float normalizedTime);

    const AnimatorState& State() const { return *state; }
    AnimatorStateInfo Info() const;
    /// Appends the names of the events that its strongest clip passes, if a list is given.
    void Advance(float seconds, const AnimatorParameters& parameters, std::vector<std::string>* events);
    void Sample(Skeleton& skeleton, SkeletonPose& pose) const;

private:
    void Weigh(const AnimatorParameters& parameters);
    void CollectEvents(double from, std::vector<std::string>& events) const;

    const AnimatorState* state;
    /// Normalised. An idle loop runs for hours, which a float could not count.
    double time;
    bool mirrored;
    /// For each motion; they add up to 1.
    std::vector<float> weights;
    std::optional<Vec3> weighedAt;
};

} // namespace Engine
