#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

struct BoneMask;

/// A pose for each bone of a Skeleton; bones beyond its end are at rest.
class SkeletonPose {
public:
    BonePose& operator[](std::size_t bone);
    BonePose At(std::size_t bone) const { return bone < bones.size() ? bones[bone] : BonePose{}; }
    /// Back to rest.
    void Clear() { bones.clear(); }
    void BlendTo(const SkeletonPose& other, float t);
    /// Puts a share of the other pose on top of this one.
    void Add(const SkeletonPose& other, float weight);
    /// The same, for the listed bones only.
    void BlendTo(const SkeletonPose& other, float t, const std::vector<int>& only);
    void Add(const SkeletonPose& other, float weight, const std::vector<int>& only);

private:
    void AddTo(std::size_t bone, const BonePose& offset, float weight);

    std::vector<BonePose> bones;
};

/// The objects that clips move, below one root. An object becomes a bone, and its local pose its rest pose, when a
/// clip first names it; tracks that name no object are ignored.
class Skeleton {
public:
    explicit Skeleton(SceneObject& root) : root(root) {}

    /// Replaces the pose with the clip's at that time.
    void Sample(const AnimationClipPtr& clip, float time, bool mirrored, SkeletonPose& pose);
    /// The bones that the clip moves and the mask (if any) lets it; without the animated object itself if asked.
    std::vector<int> BonesMovedBy(const AnimationClipPtr& clip, const BoneMask* mask, bool skipRoot);
    /// Writes only the parts of each bone that some clip has moved, so that code may drive the others.
    void Apply(const SkeletonPose& pose) const;

private:
    struct Bone {
        std::string name;
        Ref<SceneObject> object;
        BonePose rest;
        bool moves = false;
        bool turns = false;
        bool scales = false;
    };

    struct Binding {
        AnimationClipPtr clip;
        bool mirrored;
        /// For each track, or -1.
        std::vector<int> bones;
    };

    const Binding& Bind(const AnimationClipPtr& clip, bool mirrored);
    int BoneFor(const std::string& name, const BoneTrack& track);

    Ref<SceneObject> root;
    std::vector<Bone> bones;
    std::vector<Binding> bindings;
};

} // namespace Engine
