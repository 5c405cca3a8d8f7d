/*
 * Runs one clip laid over a pose, from its delay through its fades to its end. Advance moves two
 * clocks, elapsed for the delay and fades and clipTime for the place in the clip, gathers root
 * motion and starts the fade-out when the end is near. Contribute then samples the clip at
 * clipTime and lays it on the pose at the weight that CurrentWeight derives from elapsed. Once
 * finished is set, both do nothing.
 */
#include "engine/animation/ClipOverlay.h"

#include "engine/core/Global.h"

#include <algorithm>
#include <cmath>

namespace Engine {

bool BoneMask::Lets(std::string_view bone) const
{
    return bones.empty() || std::ranges::find(bones, bone) != bones.end();
}

ClipOverlay::ClipOverlay(AnimationClipPtr played, OverlaySettings chosen)
    : clip(std::move(played)), settings(std::move(chosen))
{
    // A track without a bone name belongs to the animated object itself and is the source of root
    // motion; rootTrack stays -1 without one.
    for (std::size_t i = 0; clip && i < clip->tracks.size(); ++i)
        if (clip->tracks[i].bone.empty())
            rootTrack = static_cast<int>(i);
}

void ClipOverlay::Stop(float delay, float transitionOut)
{
    const float at = elapsed + std::max(delay, 0.f);
    const float over = std::max(transitionOut, 0.f);
    // Compares when the fades would end: with one due to end at 1.25, a new stop at 1.1 over 0.5
    // would end at 1.6 and is ignored.
    if (stopping && stopAt + fadeOut <= at + over)
        return;
    stopping = true;
    stopAt = at;
    fadeOut = over;
    finished = at <= elapsed && over <= 0;
}

bool ClipOverlay::ReachedEnd() const
{
    // The fade-out fits inside the duration: 2 seconds with a transitionOut of 0.25 starts fading
    // at 1.75.
    if (settings.duration > 0)
        return elapsed - settings.delay >= settings.duration - settings.transitionOut;
    // The fade is in real seconds but clipTime runs at the clip's speed, hence the product: a
    // 3-second clip at speed 2 with a transitionOut of 0.25 starts fading at clip time 2.5.
    return clip && !clip->loop && settings.speed > 0 &&
           clipTime >= clip->length - settings.transitionOut * settings.speed;
}

float ClipOverlay::SampleTime(float time) const
{
    if (!clip || clip->length <= 0)
        return 0;
    return clip->loop ? Repeat(time, clip->length) : Clamp(time, 0.f, clip->length);
}

void ClipOverlay::Advance(float seconds, RootMotion& rootMotion)
{
    if (finished)
        return;
    const float before = clipTime;
    // The part of this step that lies after the delay: with a delay of 0.5, a step of 0.2 from 0.4
    // plays 0.1. It must be worked out before elapsed moves on.
    const float playing = std::min(seconds, std::max(elapsed + seconds - settings.delay, 0.f));
    elapsed += seconds;
    // Not wrapped for a loop, because GatherRootMotion tells by the whole rounds in it whether the
    // loop has started over.
    clipTime += playing * settings.speed;
    if (settings.rootMotion && rootTrack >= 0 && clipTime != before)
        GatherRootMotion(before, rootMotion);

    if (!stopping && ReachedEnd())
        Stop(0, settings.transitionOut);
    if (stopping && elapsed >= stopAt + fadeOut)
        finished = true;
}

void ClipOverlay::GatherRootMotion(float before, RootMotion& rootMotion) const
{
    const BoneTrack& root = clip->tracks[rootTrack];
    const auto step = [&](float from, float to) {
        const BonePose start = root.Sample(SampleTime(from)), end = root.Sample(SampleTime(to));
        rootMotion.position += (end.position - start.position) * CurrentWeight();
        rootMotion.rotation = rootMotion.rotation * glm::inverse(start.rotation) * end.rotation;
    };
    // A loop that wraps moves on from where its last round ended.
    const float length = clip->length;
    if (clip->loop && length > 0 && std::floor(clipTime / length) != std::floor(before / length)) {
        // Stops just short of the length, which SampleTime would wrap to 0. In a 1-second loop,
        // going from 0.9 to 1.1 adds the motion from 0.9 to the end, then from 0 to 0.1.
        step(before, std::nextafter(length, 0.f));
        step(0, clipTime);
    } else {
        step(before, clipTime);
    }
}

float ClipOverlay::CurrentWeight() const
{
    const float played = elapsed - settings.delay;
    if (played <= 0 && settings.transitionIn > 0)
        return 0;
    const float in = settings.transitionIn > 0 ? std::min(played / settings.transitionIn, 1.f) : 1;
    float out = 1;
    if (stopping && elapsed > stopAt)
        out = fadeOut > 0 ? std::max(1 - (elapsed - stopAt) / fadeOut, 0.f) : 0;
    // The smaller fade counts, not the product, so a clip stopped while fading in does not drop
    // suddenly.
    return Clamp01(settings.weight) * std::min(in, out);
}

const std::vector<int>& ClipOverlay::Bones(Skeleton& skeleton) const
{
    if (!bones)
        bones = skeleton.BonesMovedBy(clip, settings.mask.get(), settings.rootMotion);
    return *bones;
}

void ClipOverlay::Contribute(Skeleton& skeleton, SkeletonPose& pose, const ClipOverlay* successor) const
{
    const float weight = CurrentWeight();
    if (!clip || finished || weight <= 0)
        return;
    SkeletonPose& own = Global<SkeletonPose, ClipOverlay>();
    skeleton.Sample(clip, SampleTime(clipTime), false, own);
    if (!successor || !successor->clip)
        return Lay(own, weight, Bones(skeleton), pose);

    // Copied, since the list is split below while the cached one must stay whole.
    std::vector<int> fading = Bones(skeleton), shared;
    const std::vector<int>& next = successor->Bones(skeleton);
    std::erase_if(fading, [&](int bone) {
        const bool both = std::ranges::find(next, bone) != next.end();
        if (both)
            shared.push_back(bone);
        return both;
    });
    // Halfway through, a successor at 0.5 over this clip at full weight gives half of each; at 0.5
    // for both, a quarter of the pose below would show through.
    Lay(own, Clamp01(settings.weight), shared, pose);
    Lay(own, weight, fading, pose);
}

void ClipOverlay::Lay(const SkeletonPose& own, float weight, const std::vector<int>& bones, SkeletonPose& pose) const
{
    if (settings.blend == AnimationBlend::Additive)
        pose.Add(own, weight, bones);
    else
        pose.BlendTo(own, weight, bones);
}

} // namespace Engine
