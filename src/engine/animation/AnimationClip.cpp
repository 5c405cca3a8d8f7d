/*
 * Works out a bone's pose at a given time, and blends and mirrors poses. A track samples its three
 * lists independently: each finds the keys around the time, eases the share between them and mixes
 * their values.
 */
#include "engine/animation/AnimationClip.h"

#include <algorithm>

namespace Engine {

namespace {

// Each curve runs from 0 to 1. At 0.25, Smooth gives about 0.16, In about 0.06 and Out about 0.44.
float Eased(KeyEase ease, float t)
{
    switch (ease) {
    case KeyEase::Smooth:
        return t * t * (3 - 2 * t);
    case KeyEase::In:
        return t * t;
    case KeyEase::Out:
        return t * (2 - t);
    case KeyEase::Linear:
        break;
    }
    return t;
}

Vec3 Mix(Vec3 from, Vec3 to, float t)
{
    return LerpUnclamped(from, to, t);
}

/// Along the shorter arc. Not quite evenly, but far cheaper than a slerp.
Quat Mix(Quat from, Quat to, float t)
{
    // A quaternion and its negative are the same turn, so flipping one sign picks the nearer of
    // the two.
    return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

template <class T>
void SampleKeys(const std::vector<Keyframe<T>>& keys, float time, T& value)
{
    if (keys.empty())
        return;
    const auto next = std::ranges::find_if(keys, [&](const Keyframe<T>& key) { return key.time > time; });
    // Before the first key and after the last, the nearest value holds.
    if (next == keys.begin() || next == keys.end()) {
        value = (next == keys.end() ? keys.back() : keys.front()).value;
        return;
    }
    const Keyframe<T>& last = *(next - 1);
    // The later key lies strictly after the time and the earlier one does not, so the divisor is
    // above 0.
    value = Mix(last.value, next->value, Eased(next->ease, (time - last.time) / (next->time - last.time)));
}

} // namespace

BonePose BonePose::BlendedTo(const BonePose& other, float t) const
{
    return {Mix(position, other.position, t), Mix(rotation, other.rotation, t), Mix(scale, other.scale, t)};
}

BonePose BonePose::Mirrored() const
{
    // Mirrors across the plane x = 0: turns about x keep their sense, those about y and z reverse.
    return {{-position.x, position.y, position.z}, Quat(rotation.w, rotation.x, -rotation.y, -rotation.z), scale};
}

BonePose BoneTrack::Sample(float time) const
{
    BonePose pose;
    SampleKeys(positions, time, pose.position);
    SampleKeys(rotations, time, pose.rotation);
    SampleKeys(scales, time, pose.scale);
    return pose;
}

std::string MirroredBoneName(std::string_view name)
{
    constexpr std::string_view left = "Left", right = "Right";
    if (name.starts_with(left))
        return std::string(right).append(name.substr(left.size()));
    if (name.starts_with(right))
        return std::string(left).append(name.substr(right.size()));
    return std::string(name);
}

} // namespace Engine
