/*
 * Turns animation clips into local poses of scene objects. A pose holds offsets from rest by bone
 * index: Sample fills one from a clip, the pose methods blend or add others, and Apply writes the
 * result to the objects. Bind ties a clip's tracks to indices once, and BoneFor only ever appends
 * bones, so an index stays good for every pose and binding.
 */
#include "engine/animation/Skeleton.h"

#include "engine/animation/ClipOverlay.h"

#include <algorithm>

namespace Engine {

BonePose& SkeletonPose::operator[](std::size_t bone)
{
    if (bone >= bones.size())
        bones.resize(bone + 1);
    return bones[bone];
}

void SkeletonPose::BlendTo(const SkeletonPose& other, float t)
{
    // Growing to the longer pose lets bones that only this one holds blend towards rest, which At
    // gives past the other's end.
    bones.resize(std::max(bones.size(), other.bones.size()));
    for (std::size_t i = 0; i < bones.size(); ++i)
        bones[i] = bones[i].BlendedTo(other.At(i), t);
}

void SkeletonPose::Add(const SkeletonPose& other, float weight)
{
    for (std::size_t i = 0; i < other.bones.size(); ++i)
        AddTo(i, other.bones[i], weight);
}

void SkeletonPose::AddTo(std::size_t bone, const BonePose& offset, float weight)
{
    // The weight picks a point between rest and the offset; that share then goes on top, positions
    // by adding, rotations and scales by multiplying.
    const BonePose share = BonePose{}.BlendedTo(offset, weight);
    BonePose& pose = (*this)[bone];
    pose = {pose.position + share.position, pose.rotation * share.rotation, pose.scale * share.scale};
}

void SkeletonPose::BlendTo(const SkeletonPose& other, float t, const std::vector<int>& only)
{
    for (const int bone : only)
        (*this)[bone] = At(bone).BlendedTo(other.At(bone), t);
}

void SkeletonPose::Add(const SkeletonPose& other, float weight, const std::vector<int>& only)
{
    for (const int bone : only)
        AddTo(bone, other.At(bone), weight);
}

void Skeleton::Sample(const AnimationClipPtr& clip, float time, bool mirrored, SkeletonPose& pose)
{
    const Binding& binding = Bind(clip, mirrored);
    pose.Clear();
    for (std::size_t i = 0; i < binding.bones.size(); ++i) {
        if (binding.bones[i] < 0)
            continue;
        const BonePose sample = clip->tracks[i].Sample(time);
        pose[binding.bones[i]] = mirrored ? sample.Mirrored() : sample;
    }
}

std::vector<int> Skeleton::BonesMovedBy(const AnimationClipPtr& clip, const BoneMask* mask, bool skipRoot)
{
    // Bound unmirrored, so that the mask is asked about the name of the very bone whose index is
    // listed.
    const Binding& binding = Bind(clip, false);
    std::vector<int> moved;
    for (std::size_t i = 0; i < binding.bones.size(); ++i) {
        const std::string& name = clip->tracks[i].bone;
        if (binding.bones[i] >= 0 && (!mask || mask->Lets(name)) && !(skipRoot && name.empty()))
            moved.push_back(binding.bones[i]);
    }
    return moved;
}

void Skeleton::Apply(const SkeletonPose& pose) const
{
    // A bone that the pose does not reach gets a rest offset, which puts the parts that clips move
    // back at rest.
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const Bone& bone = bones[i];
        SceneObject* object = bone.object;
        if (!object)
            continue;
        const BonePose offset = pose.At(i);
        if (bone.moves)
            object->SetLocalPosition(bone.rest.position + offset.position);
        if (bone.turns)
            object->SetLocalRotation(bone.rest.rotation * offset.rotation);
        if (bone.scales)
            object->SetLocalScale(bone.rest.scale * offset.scale);
    }
}

// The reference points into a vector, so it holds only until a later call adds a binding. A track
// bound to -1 keeps it and is not looked up again.
const Skeleton::Binding& Skeleton::Bind(const AnimationClipPtr& clip, bool mirrored)
{
    for (const Binding& binding : bindings)
        if (binding.clip == clip && binding.mirrored == mirrored)
            return binding;

    Binding binding{clip, mirrored};
    for (const BoneTrack& track : clip->tracks)
        binding.bones.push_back(BoneFor(mirrored ? MirroredBoneName(track.bone) : track.bone, track));
    return bindings.emplace_back(std::move(binding));
}

int Skeleton::BoneFor(const std::string& name, const BoneTrack& track)
{
    auto bone = std::ranges::find(bones, name, &Bone::name);
    if (bone == bones.end()) {
        // An empty name means the root itself; a root that is gone ends in -1.
        SceneObject* object = !root || name.empty() ? root.Get() : root->FindDescendant(name);
        if (!object)
            return -1;
        bone = bones.insert(bone,
                            {name, object, {object->LocalPosition(), object->LocalRotation(), object->LocalScale()}});
    }
    // The flags gather over all bound clips: if one turns the bone and another moves it, Apply
    // writes both.
    bone->moves |= !track.positions.empty();
    bone->turns |= !track.rotations.empty();
    bone->scales |= !track.scales.empty();
    return static_cast<int>(bone - bones.begin());
}

} // namespace Engine
