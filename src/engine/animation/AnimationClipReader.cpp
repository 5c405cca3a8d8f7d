/*
 * Turns a clip's description into one track per bone. Each key is first resolved to a whole pose,
 * built on a named pose or on the key before it, and only then are the poses split by bone into
 * lists of positions, rotations and scales. Malformed input is reported through Fail on the node
 * concerned.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/core/Assets.h"

#include <algorithm>
#include <array>
#include <map>

namespace Engine {

namespace {

using NamedPose = std::map<std::string, BonePose>;

// In the order of KeyEase, since the index of a name is cast to it.
constexpr std::array<std::string_view, 4> EaseNames{"smooth", "linear", "in", "out"};
// Ends the recursion when poses name each other in a circle; a longer honest chain fails as well.
constexpr int MaxPoseDepth = 8;

void ReadChannel(const AssetNode& channel, NamedPose& pose)
{
    const std::string& key = channel.Key();
    // Without a dot, find returns npos, which would make the second substr throw; the size gives
    // an empty part instead. "Hips.position" splits at 4 into "Hips" and ".position".
    const std::size_t dot = std::min(key.find('.'), key.size());
    BonePose& bone = pose[key.substr(0, dot)];
    const std::string part = key.substr(dot);
    if (part.empty())
        bone.rotation = Euler(channel.As<Vec3>());
    else if (part == ".position")
        bone.position = channel.As<Vec3>();
    else if (part == ".scale")
        bone.scale = channel.As<Vec3>();
    else
        channel.Fail("a bone has only a \".position\" and a \".scale\"");
}

/// The node's channels, laid over the pose that it names or else over the given one.
NamedPose ReadPose(const AssetNode& node, const AssetNode* poses, NamedPose pose, int depth = 0)
{
    // A named pose replaces the given one entirely, so nothing of the key before it remains.
    if (const auto name = node.Find("pose")) {
        const auto named = poses ? poses->Find(name->As<std::string>()) : std::nullopt;
        if (!named || depth > MaxPoseDepth)
            name->Fail(named ? "the pose is made from itself" : "there is no such pose");
        pose = ReadPose(*named, poses, {}, depth + 1);
    }
    // Mirroring comes before the node's own channels, which therefore apply as written. It needs a
    // second map, since left and right bones would overwrite each other in place.
    if (node.Get("mirror", false)) {
        NamedPose mirrored;
        for (const auto& [bone, value] : pose)
            mirrored[MirroredBoneName(bone)] = value.Mirrored();
        pose = std::move(mirrored);
    }
    for (const AssetNode& member : node.Members())
        if (const std::string& key = member.Key(); key != "at" && key != "ease" && key != "pose" && key != "mirror")
            ReadChannel(member, pose);
    return pose;
}

/// Keys that never change are cut to one, or to none if they only say "at rest".
template <class T>
void DropConstantKeys(std::vector<Keyframe<T>>& keys, const T& rest)
{
    // The list must not be empty. Three keys of scale 2 shrink to one, which sampling holds
    // throughout; three of scale 1 vanish.
    if (std::ranges::all_of(keys, [&](const Keyframe<T>& key) { return key.value == keys[0].value; }))
        keys.resize(keys[0].value == rest ? 0 : 1);
}

BoneTrack TrackOf(const std::string& bone, const std::vector<Keyframe<NamedPose>>& keys)
{
    const BonePose rest;
    BoneTrack track{bone};
    for (const auto& [time, poses, ease] : keys) {
        const auto found = poses.find(bone);
        // A key that does not mention the bone puts it at rest, rather than leaving a gap to blend
        // across.
        const BonePose& pose = found == poses.end() ? rest : found->second;
        track.positions.push_back({time, pose.position, ease});
        track.rotations.push_back({time, pose.rotation, ease});
        track.scales.push_back({time, pose.scale, ease});
    }
    DropConstantKeys(track.positions, rest.position);
    DropConstantKeys(track.rotations, rest.rotation);
    DropConstantKeys(track.scales, rest.scale);
    return track;
}

} // namespace

std::shared_ptr<AnimationClip> AnimationClip::Read(const AssetNode& node, const AssetNode* poses)
{
    node.AllowOnly({"length", "loop", "events", "keys"});
    auto clip = std::make_shared<AnimationClip>();
    clip->name = node.Key();
    clip->length = node.Get<float>("length");
    if (clip->length <= 0)
        node["length"].Fail("must be above 0");
    node.Read("loop", clip->loop);

    // An event at 0.2 of a clip of 0.6 seconds falls at 0.12 seconds.
    if (const auto events = node.Find("events"))
        for (const AssetNode& event : events->Members())
            for (const float at : event.As<std::vector<float>>())
                clip->events.push_back({at * clip->length, event.Key()});

    std::vector<Keyframe<NamedPose>> keys;
    NamedPose bones;
    for (const AssetNode& item : node["keys"].Items()) {
        Keyframe<NamedPose> key{item.Get<float>("at") * clip->length,
                                ReadPose(item, poses, keys.empty() ? NamedPose{} : keys.back().value)};
        // Equal times are refused too, so neighbouring keys always have a span to blend over.
        if (!keys.empty() && key.time <= keys.back().time)
            item["at"].Fail("keys must be in order of time");
        if (const auto ease = item.Find("ease"))
            key.ease = static_cast<KeyEase>(ease->IndexIn(EaseNames));
        // Only the names matter here. Tracks wait until all keys are read, because a bone may
        // first appear in a late one.
        bones.insert(key.value.begin(), key.value.end());
        keys.push_back(std::move(key));
    }
    for (const auto& bone : bones)
        clip->tracks.push_back(TrackOf(bone.first, keys));
    return clip;
}

} // namespace Engine
