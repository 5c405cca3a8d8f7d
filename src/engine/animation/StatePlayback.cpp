/*
 * Runs one animator state, whose clips are mixed by weight. Advance weighs the motions afresh,
 * moves a normalised time that all clips share, and collects the events passed; Sample then poses
 * each clip at that time and blends them. Sharing the time keeps clips of different lengths in
 * step.
 */
#include "engine/animation/StatePlayback.h"

#include "engine/core/Global.h"

#include <algorithm>

namespace Engine {

namespace {

/// A clip with less weight than this is not worth sampling.
constexpr float FaintWeight = 0.02f;
/// Blend parameters that have moved less than this keep their weights.
constexpr float BlendSlack = 0.002f;

/// Gradient-band weighting: a motion is as strong as the point is near it, towards whichever other motion is least in
/// its favour.
float Influence(const std::vector<AnimatorMotion>& motions, const AnimatorMotion& motion, Vec3 point)
{
    // With motions at 0 and 1 on one axis and the point at 0.25, the first gets 1 - 0.25 = 0.75
    // and the second 1 - 0.75 = 0.25. Motions at the same place, this one included, are skipped,
    // as their band would divide by zero.
    float influence = 1;
    for (const AnimatorMotion& other : motions)
        if (const Vec3 band = other.position - motion.position; band != Vec3{})
            influence = std::min(influence, 1 - glm::dot(point - motion.position, band) / glm::dot(band, band));
    return influence < FaintWeight ? 0 : influence;
}

} // namespace

StatePlayback::StatePlayback(const AnimatorState& state, const AnimatorParameters& parameters, float normalizedTime)
    : state(&state), time(normalizedTime), mirrored(parameters.Get(state.mirrorParameter) != 0),
      weights(state.motions.size(), 1)
{
    Weigh(parameters);
}

AnimatorStateInfo StatePlayback::Info() const
{
    return {state->name, static_cast<float>(time), state->motions.empty() ? 1 : state->motions[0].clip->length};
}

void StatePlayback::Weigh(const AnimatorParameters& parameters)
{
    if (weights.size() < 2)
        return;
    const auto& [x, y, z] = state->blendParameters;
    const Vec3 point(parameters.Get(x), parameters.Get(y), parameters.Get(z));
    // Compared with the point last weighed, not last seen, so a slow drift still adds up to a new
    // weighing.
    if (weighedAt && Distance(*weighedAt, point) < BlendSlack)
        return;
    weighedAt = point;

    float total = 0;
    for (std::size_t i = 0; i < weights.size(); ++i)
        total += weights[i] = Influence(state->motions, state->motions[i], point);
    // The nearest motion has at least half its influence, so the total is never 0.
    for (float& weight : weights)
        weight /= total;
}

void StatePlayback::Advance(float seconds, const AnimatorParameters& parameters, std::vector<std::string>* events)
{
    Weigh(parameters);
    float length = weights.empty() ? 1 : 0;
    // The weighted mean length: clips of 1 and 2 seconds at 0.75 and 0.25 give 1.25, so 0.25
    // seconds advance the time by 0.2.
    for (std::size_t i = 0; i < weights.size(); ++i)
        length += weights[i] * state->motions[i].clip->length;

    const double from = time;
    time += seconds * (state->speedParameter ? parameters.Get(state->speedParameter) : 1) / length;
    if (events && !weights.empty())
        CollectEvents(from, *events);
}

void StatePlayback::CollectEvents(double from, std::vector<std::string>& events) const
{
    const AnimationClip& clip = *state->motions[std::ranges::max_element(weights) - weights.begin()].clip;
    for (const ClipEvent& event : clip.events) {
        double at = event.time / clip.length;
        // Moves the event to its first pass at or after the start: from 2.9, an event at 0.1 gains
        // 3 and becomes 3.1. The range leaves out its end, so an event exactly there falls to the
        // next step.
        if (clip.loop)
            at += std::ceil(from - at);
        if (at >= from && at < time)
            events.push_back(event.name);
    }
}

void StatePlayback::Sample(Skeleton& skeleton, SkeletonPose& pose) const
{
    pose.Clear();
    SkeletonPose& other = Global<SkeletonPose, StatePlayback>();
    float total = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] == 0)
            continue;
        const AnimationClipPtr& clip = state->motions[i].clip;
        // The whole loops are dropped while still in double, before the float could lose the
        // fraction.
        const auto phase = static_cast<float>(clip->loop ? time - std::floor(time) : time);
        const bool first = total == 0;
        skeleton.Sample(clip, phase * clip->length, mirrored, first ? pose : other);
        total += weights[i];
        // Dividing by the running total keeps the mix in proportion: weights 0.5, 0.3 and 0.2
        // blend by 0.3 / 0.8 = 0.375, then by 0.2.
        if (!first)
            pose.BlendTo(other, weights[i] / total);
    }
}

} // namespace Engine
