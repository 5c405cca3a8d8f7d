#pragma once

#include "engine/animation/Skeleton.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

/// The bones, by name, that a clip laid over others may move; an empty mask lets it move all of its own.
struct BoneMask {
    std::vector<std::string> bones;

    bool Lets(std::string_view bone) const;
};

/// Whether a clip laid over the pose below replaces the bones that it moves, or adds to them.
enum class AnimationBlend { Blend, Additive };

/// How a clip is laid over an animator's pose.
struct OverlaySettings {
    /// Seconds before it starts to fade in.
    float delay = 0;
    float speed = 1;
    /// Its weight once faded in, 0 to 1.
    float weight = 1;
    float transitionIn = 0.1f;
    float transitionOut = 0.25f;
    /// Seconds of play after which it has faded out by itself; 0 or less is the clip's own length at this speed for a
    /// clip that does not loop, and never for a loop.
    float duration = 0;
    AnimationBlend blend = AnimationBlend::Blend;
    /// Null lets it move every bone of the clip.
    std::shared_ptr<const BoneMask> mask;
    /// Whether the clip's track of the animated object itself moves the object (see Animator::TakeRootMotion)
    /// instead of posing it.
    bool rootMotion = false;
};

/// What root motion has moved since it was last taken, in the space of the animated object's parent.
struct RootMotion {
    Vec3 position;
    Quat rotation;
};

/// One clip played over an animator's pose: it waits out its delay, fades in, plays at its speed and fades out, by
/// itself at the end of its duration or when stopped.
class ClipOverlay {
public:
    ClipOverlay(AnimationClipPtr clip, OverlaySettings settings);

    const AnimationClipPtr& Clip() const { return clip; }
    const OverlaySettings& Settings() const { return settings; }
    void SetSpeed(float speed) { settings.speed = speed; }
    /// Fades it out after the delay; a shorter stop already under way is kept.
    void Stop(float delay, float transitionOut);
    /// Once it has faded out for good.
    bool IsFinished() const { return finished; }
    /// Seconds into the clip.
    float ClipTime() const { return clipTime; }

    /// Moves on in time, gathering root motion.
    void Advance(float seconds, RootMotion& rootMotion);
    /// Lays its pose over the one given. While a successor fades in over it, the bones that both move keep this
    /// one's full weight, so that the two cross-fade without the pose below showing through.
    void Contribute(Skeleton& skeleton, SkeletonPose& pose, const ClipOverlay* successor = nullptr) const;

    /// Its weight now, with its fades.
    float CurrentWeight() const;

private:
    bool ReachedEnd() const;
    /// A time of the clip brought within its length.
    float SampleTime(float time) const;
    void GatherRootMotion(float before, RootMotion& rootMotion) const;
    const std::vector<int>& Bones(Skeleton& skeleton) const;
    void Lay(const SkeletonPose& own, float weight, const std::vector<int>& bones, SkeletonPose& pose) const;

    AnimationClipPtr clip;
    OverlaySettings settings;
    float elapsed = 0;
    float clipTime = 0;
    /// Once stopping, the elapsed time at which it starts to fade out, and over how long.
    bool stopping = false;
    float stopAt = 0;
    float fadeOut = 0;
    bool finished = false;
    int rootTrack = -1;
    /// The bones that it moves, found on the first pose: an overlay serves one animator.
    mutable std::optional<std::vector<int>> bones;
};

} // namespace Engine
