#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AssetNode;

/// How a key is approached from the one before it.
enum class KeyEase { Smooth, Linear, In, Out };

template <class T>
struct Keyframe {
    /// Seconds.
    float time = 0;
    T value;
    KeyEase ease = KeyEase::Smooth;
};

/// How a bone differs from its rest pose: an offset in its parent's space, a turn in its own, and a factor.
struct BonePose {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};

    /// The pose that lies the share t of the way to another.
    BonePose BlendedTo(const BonePose& other, float t) const;
    /// The same pose on the other side of the body.
    BonePose Mirrored() const;
};

/// The keys of one bone, each list in order of time. An empty list leaves that part at rest.
struct BoneTrack {
    /// The name of an object below the animated one; empty for that object itself.
    std::string bone;
    std::vector<Keyframe<Vec3>> positions;
    std::vector<Keyframe<Quat>> rotations;
    std::vector<Keyframe<Vec3>> scales;

    BonePose Sample(float time) const;
};

/// A named moment of a clip, which the animator announces as it passes.
struct ClipEvent {
    float time = 0;
    std::string name;
};

/// Key-framed motion, relative to the rest pose, so that one clip fits skeletons of any proportions.
struct AnimationClip {
    std::string name;
    /// Seconds.
    float length = 1;
    bool loop = false;
    std::vector<BoneTrack> tracks;
    std::vector<ClipEvent> events;

    /// Reads a clip named after the node's key:
    ///
    ///     {"length": 0.6, "loop": false, "events": {"Footstep": [0.2, 0.7]},
    ///      "keys": [{"at": 0.4, "ease": "in", "pose": "Guard", "Head": [0, 20, 0], "Hips.position": [0, -0.1, 0]}]}
    ///
    /// Times are fractions of the length. A key is a whole pose: Euler angles by bone, with "<bone>.position" and
    /// "<bone>.scale", laid over the named member of poses, or without "pose" over the key before it. A named pose may
    /// itself name a "pose", and "mirror": true swaps the sides of the pose that it names.
    static std::shared_ptr<AnimationClip> Read(const AssetNode& node, const AssetNode* poses = nullptr);
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

/// The name with a leading "Left" and "Right" exchanged: how bones pair up for mirroring.
std::string MirroredBoneName(std::string_view name);

} // namespace Engine
