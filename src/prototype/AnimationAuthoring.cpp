// The keyframe animations that a developer authors on ProgrammaticAnimationController by posing its bones.
#include "prototype/ProgrammaticAnimationController.h"

#include <algorithm>
#include <set>

namespace Vardello::Prototype {

namespace {

using Controller = ProgrammaticAnimationController;

// The sort is stable, so keyframes with equal times stay in the order in which they were added.
void SortByTime(std::vector<Controller::AnimKeyframe>& keys)
{
    std::ranges::stable_sort(keys, {}, &Controller::AnimKeyframe::t);
}

/// The first entry of the key in the keyframe, or no offset.
BoneDelta EntryOf(const Controller::AnimKeyframe& frame, const std::string& key)
{
    // When a key occurs twice the first entry counts here, whereas BuildDictFromKey lets the last
    // one win.
    const auto entry = std::ranges::find(frame.bones, key, &Controller::BoneDeltaEntry::key);
    if (entry == frame.bones.end())
        return BoneDelta::Identity();
    return {.deltaPos = entry->deltaPos, .deltaRot = entry->deltaRot, .deltaScale = entry->deltaScale};
}

} // namespace

void Controller::AuthorCaptureKey()
{
    AnimKeyframe frame{.t = std::clamp(authorCaptureT, 0.f, 1.f)};
    // Stores offsets from the rest pose rather than absolute values. The conjugate undoes the unit
    // rest rotation, so rest x delta gives the posed rotation back: a bone resting at 30 degrees
    // and posed at 50 about the same axis stores 20.
    for (const BoneEntry& bone : bones)
        if (bone.IsUsable())
            frame.bones.push_back({.key = bone.key,
                                   .deltaPos = bone.tf->LocalPosition() - bone.defaultPos,
                                   .deltaRot = glm::conjugate(bone.defaultRot) * bone.tf->LocalRotation(),
                                   .deltaScale = bone.tf->LocalScale() - bone.defaultScale});
    authoring.keys.push_back(std::move(frame));
    SortByTime(authoring.keys);
}

void Controller::AuthorTestPlay()
{
    if (authoring.keys.empty())
        return;
    // Reads the authored keys anew at each evaluation, so keys captured during playback show up in
    // it.
    Play([this](float p) { return EvalAuthored(authoring, p); }, std::max(authorTestDuration, 0.05f));
}

void Controller::AuthorSave()
{
    // Stores a copy, so later captures leave the library entry as it is.
    if (!authoring.keys.empty())
        library.push_back(CloneAuthored(authoring));
}

void Controller::LibraryPlay()
{
    if (library.empty())
        return;
    // The check for an empty library has to come first, because the upper bound would be -1 and
    // std::clamp needs its bounds in order.
    const auto index = static_cast<std::size_t>(std::clamp(libraryPlayIndex, 0, static_cast<int>(library.size()) - 1));
    // Holds an index instead of a reference, which a growing vector would invalidate, and checks
    // it again on each call in case the library has shrunk.
    Play([this, index](float p) { return index < library.size() ? EvalAuthored(library[index], p) : std::nullopt; },
         std::max(authorTestDuration, 0.05f));
}

Controller::AuthoredAnim Controller::CloneAuthored(const AuthoredAnim& source)
{
    AuthoredAnim copy = source;
    SortByTime(copy.keys);
    return copy;
}

BoneDeltas Controller::BuildDictFromKey(const AnimKeyframe& key)
{
    BoneDeltas deltas;
    for (const BoneDeltaEntry& entry : key.bones)
        if (!entry.key.empty())
            deltas[entry.key] = {
                .deltaPos = entry.deltaPos, .deltaRot = entry.deltaRot, .deltaScale = entry.deltaScale};
    return deltas;
}

std::optional<BoneDeltas> Controller::EvalAuthored(const AuthoredAnim& a, float t)
{
    t = std::clamp(t, 0.f, 1.f);
    if (a.keys.empty())
        return std::nullopt;
    // Works on a sorted copy, because the source is const and a rest keyframe may be put in front.
    std::vector<AnimKeyframe> keys = a.keys;
    SortByTime(keys);
    std::set<std::string> used;
    for (const AnimKeyframe& frame : keys)
        for (const BoneDeltaEntry& entry : frame.bones)
            if (!entry.key.empty())
                used.insert(entry.key);
    if (keys.front().t > 0) {
        // The animation starts from the rest pose.
        AnimKeyframe rest{.t = 0};
        for (const std::string& key : used)
            rest.bones.push_back({.key = key});
        keys.insert(keys.begin(), std::move(rest));
    }
    // A single keyframe gets here only if its time is at or below 0, since a later one has gained
    // a rest keyframe. Its pose holds for the whole animation.
    if (keys.size() == 1)
        return BuildDictFromKey(keys.front());

    // Finds the neighbours of t: with keys at 0, 0.4 and 1, a t of 0.7 falls in the second segment
    // at share 0.5. Past the last key no segment matches, so the pair becomes the first and last
    // keyframes, and the clamped share of 1 holds the last pose.
    std::size_t segment = 0;
    while (segment + 1 < keys.size() && !(keys[segment].t <= t && t <= keys[segment + 1].t))
        ++segment;
    const AnimKeyframe& from = segment + 1 < keys.size() ? keys[segment] : keys.front();
    const AnimKeyframe& to = segment + 1 < keys.size() ? keys[segment + 1] : keys.back();
    // The minimum span prevents a division by zero between keyframes of equal time.
    const float share = std::clamp((t - from.t) / std::max(to.t - from.t, 0.0001f), 0.f, 1.f);

    // Takes the bones of either keyframe. One that only a single side lists blends to or from no
    // offset, and one that neither lists is left out of the pose.
    std::set<std::string> keysOfPair;
    for (const AnimKeyframe* frame : {&from, &to})
        for (const BoneDeltaEntry& entry : frame->bones)
            if (!entry.key.empty())
                keysOfPair.insert(entry.key);
    BoneDeltas pose;
    for (const std::string& key : keysOfPair) {
        const BoneDelta a0 = EntryOf(from, key);
        const BoneDelta b0 = EntryOf(to, key);
        pose[key] = {.deltaPos = Lerp(a0.deltaPos, b0.deltaPos, share),
                     .deltaRot = Slerp(a0.deltaRot, b0.deltaRot, share),
                     .deltaScale = Lerp(a0.deltaScale, b0.deltaScale, share)};
    }
    return pose;
}

} // namespace Vardello::Prototype
