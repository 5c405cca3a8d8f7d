/*
 * Rebuilds the whole pose every frame: OnUpdate seeds it from the rest poses, lets each active
 * track add its offsets, writes the result to the bones and then drops finished tracks. A track
 * runs forward to progress 1 and then holds its last pose while its weight fades over
 * recoveryDuration. Play only queues a track, so bones first move at the next update. Since
 * offsets add up, strikes started together blend instead of replacing one another.
 */
#include "prototype/ProgrammaticAnimationController.h"

#include "prototype/AnimEase.h"

#include <algorithm>

namespace Vardello::Prototype {

namespace {

/// A stretch of the arm along its local y axis.
BoneDelta Stretch(float length)
{
    // The value is added to the rest scale, not multiplied: a rest scale of 1 with a length of 0.5
    // gives 1.5.
    return {.deltaScale = {0, length, 0}};
}

/// The track's offsets faded by its weight in recovery.
BoneDelta Weighted(const BoneDelta& delta, float weight)
{
    return {.deltaPos = delta.deltaPos * weight,
            .deltaRot = Slerp(Quat(1, 0, 0, 0), delta.deltaRot, weight),
            .deltaScale = delta.deltaScale * weight};
}

} // namespace

PlayHandle PlayHandle::Easing(EaseFunction easing) const
{
    // The handle holds a position in the list, and finished tracks are erased at the end of an
    // update, which shifts later ones. Set the easing straight after Play; an index out of range
    // is ignored.
    if (owner && trackIndex >= 0 && trackIndex < static_cast<int>(owner->activeTracks.size()))
        owner->activeTracks[static_cast<std::size_t>(trackIndex)].ease = std::move(easing);
    return *this;
}

void ProgrammaticAnimationController::InitDefaults()
{
    CaptureDefaultsFromCurrent();
    ResetToDefaults();
}

void ProgrammaticAnimationController::CaptureDefaultsFromCurrent()
{
    // Whatever pose the bones have now becomes the rest pose, so call this while no strike is
    // bending them.
    for (BoneEntry& bone : bones)
        if (bone.IsUsable()) {
            bone.defaultPos = bone.tf->LocalPosition();
            bone.defaultRot = bone.tf->LocalRotation();
            bone.defaultScale = bone.tf->LocalScale();
            bone.defaultsCaptured = true;
        }
}

void ProgrammaticAnimationController::ResetToDefaults()
{
    // Stored poses are written without a look at defaultsCaptured, and a new entry starts with
    // scale 0, so capture first. Running tracks are not stopped and pose the bones again at the
    // next update.
    for (const BoneEntry& bone : bones)
        if (bone.IsUsable()) {
            bone.tf->SetLocalPosition(bone.defaultPos);
            bone.tf->SetLocalRotation(bone.defaultRot);
            bone.tf->SetLocalScale(bone.defaultScale);
        }
}

bool ProgrammaticAnimationController::HasBone(std::string_view key) const
{
    return std::ranges::any_of(bones, [key](const BoneEntry& bone) { return bone.key == key && bone.IsUsable(); });
}

PlayHandle ProgrammaticAnimationController::Play(TrackEvaluator eval, float duration)
{
    // The floor on the duration keeps AdvanceTrack from dividing by zero. An empty evaluator is
    // accepted: its track runs out its time without moving anything.
    activeTracks.push_back({.eval = std::move(eval), .duration = std::max(duration, 0.0001f)});
    return {.owner = *this, .trackIndex = static_cast<int>(activeTracks.size()) - 1};
}

void ProgrammaticAnimationController::PlayPunchLeft(float duration)
{
    // The lambda reads the tuning fields through this on each call, so changing punchLength during
    // a strike shows at the next update.
    Play([this](float p) { return AnimPunchLeftForward(p); }, duration).Easing(AnimEase::CubicIn);
}

void ProgrammaticAnimationController::PlayPunchRight(float duration)
{
    Play([this](float p) { return AnimPunchRightForward(p); }, duration).Easing(AnimEase::CubicIn);
}

void ProgrammaticAnimationController::PlayUppercutRight(float duration)
{
    Play([this](float p) { return AnimUppercutRight(p); }, duration).Easing(AnimEase::CubicIn);
}

void ProgrammaticAnimationController::PlayHookRight(float duration)
{
    Play([this](float p) { return AnimHookRight(p); }, duration).Easing(AnimEase::CubicIn);
}

void ProgrammaticAnimationController::PlaySpin(float duration)
{
    Play([this](float p) { return AnimSpinStrike(p); }, duration).Easing(AnimEase::CubicIn);
}

void ProgrammaticAnimationController::TestPunchLeft()
{
    if (HasBone(leftBoneKey))
        Play([this](float p) { return AnimPunchLeftForward(p); }, 0.3f);
}

void ProgrammaticAnimationController::TestPunchRight()
{
    if (HasBone(rightBoneKey))
        Play([this](float p) { return AnimPunchRightForward(p); }, 0.3f);
}

void ProgrammaticAnimationController::TestSpin()
{
    // Unlike the one-armed tests this one asks for no bone: it swings both arms, and AdvanceTrack
    // drops the offsets of an arm that is not there.
    Play([this](float p) { return AnimSpinStrike(p); }, 0.4f);
}

void ProgrammaticAnimationController::TestUppercutRight()
{
    if (HasBone(rightBoneKey))
        Play([this](float p) { return AnimUppercutRight(p); }, 0.35f);
}

void ProgrammaticAnimationController::TestHookRight()
{
    if (HasBone(rightBoneKey))
        Play([this](float p) { return AnimHookRight(p); }, 0.35f);
}

BoneDeltas ProgrammaticAnimationController::AnimPunchLeftForward(float p) const
{
    return {{leftBoneKey, Stretch(punchLength * Clamp01(p))}};
}

BoneDeltas ProgrammaticAnimationController::AnimPunchRightForward(float p) const
{
    return {{rightBoneKey, Stretch(punchLength * Clamp01(p))}};
}

BoneDeltas ProgrammaticAnimationController::AnimSpinStrike(float p) const
{
    // Out and back: nothing at the start, the full swing halfway, nothing at the end.
    const float swing = Clamp01(1 - std::abs(1 - 2 * p));
    // The stretch grows to 0.5 by halfway and then stays. At p = 0.25 the swing is half, 60
    // degrees, with a stretch of 0.25; at p = 1 the swing is back to 0 and the recovery fades the
    // remaining 0.5.
    const Vec3 stretch{0, std::min(p, 0.5f), 0};
    BoneDeltas deltas;
    deltas[leftBoneKey] = {.deltaRot = Euler(0, 0, spinAngleDeg * swing), .deltaScale = stretch};
    deltas[rightBoneKey] = {.deltaRot = Euler(0, 0, -spinAngleDeg * swing), .deltaScale = stretch};
    return deltas;
}

BoneDeltas ProgrammaticAnimationController::AnimUppercutRight(float p) const
{
    // The first 30% is the wind-up. At p = 0.15 half the offset is applied and the arm is
    // shortened by 0.075.
    if (p <= 0.3f) {
        const float s = Clamp01(p / 0.3f);
        return {{rightBoneKey,
                 {.deltaPos = uppercutDownOffset * s,
                  .deltaRot = Euler(15 * s, 0, 0),
                  .deltaScale = {0, -uppercutDownShrink * s, 0}}}};
    }
    const float g = Clamp01((p - 0.3f) / 0.7f);
    // The scale carries on from the wind-up's -0.15 and ends at punchLength: at p = 0.65, g is 0.5
    // and the offset is 0.65 * 0.5 - 0.15 = 0.175. The position offset is held to the end.
    return {{rightBoneKey,
             {.deltaPos = uppercutDownOffset,
              .deltaRot = Euler(-uppercutAngleDeg * g, 0, -uppercutDiagZAngleDeg * g),
              .deltaScale = {0, (uppercutDownShrink + punchLength) * g - uppercutDownShrink, 0}}}};
}

BoneDeltas ProgrammaticAnimationController::AnimHookRight(float p) const
{
    return {{rightBoneKey, {.deltaRot = Euler(0, -hookAngleDeg * Clamp01(p), 0)}}};
}

void ProgrammaticAnimationController::EnsureCaptured(BoneEntry& bone) const
{
    if (bone.defaultsCaptured || !bone.IsUsable())
        return;
    bone.defaultPos = bone.tf->LocalPosition();
    bone.defaultRot = bone.tf->LocalRotation();
    bone.defaultScale = bone.tf->LocalScale();
    bone.defaultsCaptured = true;
}

void ProgrammaticAnimationController::OnUpdate()
{
    BoneDeltas pose;
    for (BoneEntry& bone : bones)
        if (bone.IsUsable()) {
            // Must come before the pose is written below, or the captured rest pose would already
            // contain offsets.
            EnsureCaptured(bone);
            // Position and scale start from the rest values, but rotation starts from identity:
            // the rest rotation is multiplied in when the bone is written, so setting it here
            // would apply it twice.
            pose[bone.key] = {.deltaPos = bone.defaultPos, .deltaScale = bone.defaultScale};
        }
    const float dt = Time::Delta();
    // Newest track first. Sums do not depend on the order, but rotations do, so reversing the loop
    // changes how overlapping strikes combine.
    for (std::size_t i = activeTracks.size(); i-- > 0;)
        AdvanceTrack(activeTracks[i], dt, pose);
    // Usable bones are written even when no track runs, so a local transform set elsewhere is
    // overwritten at the next update.
    for (const BoneEntry& bone : bones)
        if (bone.IsUsable())
            if (const auto found = pose.find(bone.key); found != pose.end()) {
                bone.tf->SetLocalPosition(found->second.deltaPos);
                bone.tf->SetLocalRotation(bone.defaultRot * found->second.deltaRot);
                bone.tf->SetLocalScale(found->second.deltaScale);
            }
    // Erasing waits until the loop is over, so its indices stay valid.
    std::erase_if(activeTracks, [](const AnimationTrack& track) { return track.isComplete; });
}

void ProgrammaticAnimationController::AdvanceTrack(AnimationTrack& track, float dt, BoneDeltas& pose)
{
    const float recovery = std::max(recoveryDuration, 0.0001f);
    track.time += dt;
    // Stays 1 during recovery, so the evaluator keeps returning its final pose and only the weight
    // changes.
    float progress = 1;
    if (track.isReversing) {
        if (track.time / recovery >= 1)
            track.isComplete = true;
    } else {
        progress = Clamp01(track.time / track.duration);
        // The second clamp cuts off easings that overshoot; one that reaches 1 early also starts
        // the recovery early.
        if (track.ease)
            progress = Clamp01(track.ease(progress));
        if (progress >= 1) {
            track.isReversing = true;
            // The clock restarts for the recovery. In this frame the weight is therefore 1, so the
            // full pose is shown at least once even if a long frame skipped the rest of the
            // strike.
            track.time = 0;
        }
    }

    trackDeltas.clear();
    if (const std::optional<BoneDeltas> deltas = track.eval ? track.eval(progress) : std::nullopt) {
        // With a recovery of 0.15 s, 0.05 s in leaves a weight of two thirds. The value is used
        // only while reversing.
        const float weight = 1 - Clamp01(track.time / recovery);
        for (const auto& [key, delta] : *deltas)
            trackDeltas[key] = track.isReversing ? Weighted(delta, weight) : delta;
    }
    // Keys that match no usable bone are skipped, which is why strikes may start without their
    // bone.
    for (const auto& [key, delta] : trackDeltas)
        if (const auto found = pose.find(key); found != pose.end()) {
            found->second.deltaPos += delta.deltaPos;
            found->second.deltaScale += delta.deltaScale;
            found->second.deltaRot = found->second.deltaRot * delta.deltaRot;
        }
}

} // namespace Vardello::Prototype
