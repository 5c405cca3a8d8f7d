/*
 * Makes the ready-made tweens, all of which start in TweenState::Play. Those with a target value
 * read their start when they begin and interpolate from it, through To or Turn. Punches, shakes
 * and LocalRotateBy go through Offset instead, which joins an OffsetTarget, holding the pose at
 * rest, to a Motion, giving the offset over time. The functions capture scene objects by
 * reference, which relies on the object also being the tween's owner: once it is dead, begin and
 * apply are no longer called.
 */
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenState.h"

#include <algorithm>
#include <cmath>

namespace Engine::Tweens {

namespace {

using Apply = std::function<void(float)>;
/// Reads a pose when a tween begins, and returns what sets it to that pose plus an offset.
using OffsetTarget = std::function<std::function<void(Vec3)>()>;
/// The offset at a linear progress.
using Motion = std::function<Vec3(float)>;

// Each offset is added to the scale read at the beginning, not to the present one, so offsets do
// not pile up and an offset of 0 restores it.
OffsetTarget ScaleOf(SceneObject& object)
{
    return [&object] { return [&object, rest = object.LocalScale()](Vec3 by) { object.SetLocalScale(rest + by); }; };
}

OffsetTarget PositionOf(SceneObject& object)
{
    return
        [&object] { return [&object, rest = object.LocalPosition()](Vec3 by) { object.SetLocalPosition(rest + by); }; };
}

OffsetTarget RotationOf(SceneObject& object)
{
    // The offset multiplies from the right, which turns the object about its own axes.
    return [&object] {
        return [&object, rest = object.LocalRotation()](Vec3 by) { object.SetLocalRotation(rest * Euler(by)); };
    };
}

Tween Offset(const Tracked& owner, float duration, OffsetTarget target, Motion motion)
{
    const auto begin = [target, motion]() -> Apply { return [set = target(), motion](float t) { set(motion(t)); }; };
    // Linear, because a Motion does its own easing.
    return Custom(owner, duration, begin).SetEase(Ease::Linear);
}

int SwingCount(float duration, int vibrato)
{
    // Half a second at vibrato 10 makes 5 swings. At least 2 are needed for a single peak, as the
    // last swing is the return to rest.
    return std::max(2, TruncateToInt(duration * static_cast<float>(vibrato)));
}

/// Eases from rest through the points, evenly spaced in time, and back to rest.
Motion Through(std::vector<Vec3> points)
{
    // The 4 peaks of 5 swings become 6 points with rest at both ends, and so 5 legs of equal time.
    points.insert(points.begin(), Vec3());
    points.emplace_back();
    return [points = std::move(points)](float t) {
        const float along = Clamp01(t) * static_cast<float>(points.size() - 1);
        // At t = 1 along equals the number of legs; the limit keeps it on the last leg, at its
        // end, instead of reading past the points. Halfway through 5 legs, along is 2.5: leg 2,
        // eased to 0.75 of the way.
        const std::size_t leg = std::min(static_cast<std::size_t>(along), points.size() - 2);
        return Lerp(points[leg], points[leg + 1], Evaluate(Ease::OutQuad, along - static_cast<float>(leg)));
    };
}

Motion PunchMotion(Vec3 punch, float duration, int vibrato, float elasticity)
{
    std::vector<Vec3> peaks;
    for (int i = 0, count = SwingCount(duration, vibrato); i < count - 1; ++i) {
        const float fade = 1 - static_cast<float>(i) / static_cast<float>(count);
        // With 5 swings and an elasticity of 0.5, the peaks are 1, -0.4, 0.6 and -0.2 times the
        // punch. An elasticity of 0 only returns to rest between the forward swings.
        peaks.push_back(punch * fade * (i % 2 == 0 ? 1 : -Clamp01(elasticity)));
    }
    return Through(std::move(peaks));
}

// The peaks are drawn when the tween is made, not when it begins, so each loop repeats the same
// shake. They shrink evenly, as those of a punch do.
Motion ShakeMotion(Vec3 strength, float duration, int vibrato)
{
    std::vector<Vec3> peaks;
    for (int i = 0, count = SwingCount(duration, vibrato); i < count - 1; ++i)
        peaks.push_back(strength * CosmeticRandom().OnUnitSphere() *
                        (1 - static_cast<float>(i) / static_cast<float>(count)));
    return Through(std::move(peaks));
}

Tween Slide(SceneObject& object, Vec3 (Transform::*get)() const, void (Transform::*set)(Vec3), Vec3 to, float duration)
{
    // The getter runs when the tween begins, so a tween later in a sequence starts from where the
    // earlier ones left the object.
    return To(
        object, [&object, get] { return (object.*get)(); }, [&object, set](Vec3 value) { (object.*set)(value); }, to,
        duration);
}

// Rotations need their own form of To, with slerp in place of a plain interpolation; normalizing
// keeps rounding errors out of the stored rotation.
Tween Turn(SceneObject& object, Quat (Transform::*get)() const, void (Transform::*set)(Quat), Quat to, float duration)
{
    return Custom(object, duration, [&object, get, set, to]() -> Apply {
        return [&object, set, to, from = (object.*get)()](float t) {
            (object.*set)(glm::normalize(glm::slerp(from, to, t)));
        };
    });
}

} // namespace

Tween Custom(const Tracked& owner, float duration, std::function<Apply()> begin)
{
    const auto tween = TweenState::Play(owner, duration);
    // Can still be set after Play, which only lists the tween: begin is first called in the tween
    // phase.
    tween->begin = std::move(begin);
    return Tween(tween);
}

Tween Float(const Tracked& owner, float from, float to, float duration, std::function<void(float)> set)
{
    // The getter returns a fixed number, so unlike the other tweens this one does not depend on
    // when it begins.
    return To(
        owner, [from] { return from; }, std::move(set), to, duration);
}

Tween Move(SceneObject& object, Vec3 to, float duration)
{
    return Slide(object, &Transform::Position, &Transform::SetPosition, to, duration);
}

Tween LocalMove(SceneObject& object, Vec3 to, float duration)
{
    return Slide(object, &Transform::LocalPosition, &Transform::SetLocalPosition, to, duration);
}

Tween Scale(SceneObject& object, Vec3 to, float duration)
{
    return Slide(object, &Transform::LocalScale, &Transform::SetLocalScale, to, duration);
}

Tween Scale(SceneObject& object, float to, float duration)
{
    return Scale(object, Vec3(to), duration);
}

Tween Rotate(SceneObject& object, Quat to, float duration)
{
    return Turn(object, &Transform::Rotation, &Transform::SetRotation, to, duration);
}

Tween LocalRotate(SceneObject& object, Quat to, float duration)
{
    return Turn(object, &Transform::LocalRotation, &Transform::SetLocalRotation, to, duration);
}

Tween LocalRotateBy(SceneObject& object, Vec3 angles, float duration)
{
    // Scales the angles rather than using Turn, whose shorter arc would lose full turns: 720
    // degrees pass through 360 halfway. The ease is set again because Offset made it linear.
    return Offset(object, duration, RotationOf(object), [angles](float t) { return angles * t; })
        .SetEase(Ease::OutQuad);
}

Tween Punch(const Tracked& owner, Vec3 punch, float duration, int vibrato, float elasticity,
            std::function<void(Vec3)> apply)
{
    // There is no pose to read here, so apply itself takes the bare offsets, the last of which is
    // 0.
    return Offset(
        owner, duration, [apply] { return apply; }, PunchMotion(punch, duration, vibrato, elasticity));
}

Tween PunchScale(SceneObject& object, Vec3 punch, float duration, int vibrato, float elasticity)
{
    // A punch of 0.2 on a scale of 1 first peaks at 1.2.
    return Offset(object, duration, ScaleOf(object), PunchMotion(punch, duration, vibrato, elasticity));
}

Tween PunchPosition(SceneObject& object, Vec3 punch, float duration, int vibrato, float elasticity)
{
    return Offset(object, duration, PositionOf(object), PunchMotion(punch, duration, vibrato, elasticity));
}

Tween PunchRotation(SceneObject& object, Vec3 angles, float duration, int vibrato, float elasticity)
{
    // The angles are faded before they become a rotation, so the last offset is no turn at all.
    return Offset(object, duration, RotationOf(object), PunchMotion(angles, duration, vibrato, elasticity));
}

Tween Shake(const Tracked& owner, Vec3 strength, float duration, int vibrato, std::function<void(Vec3)> apply)
{
    return Offset(
        owner, duration, [apply] { return apply; }, ShakeMotion(strength, duration, vibrato));
}

Tween ShakeScale(SceneObject& object, Vec3 strength, float duration, int vibrato)
{
    return Offset(object, duration, ScaleOf(object), ShakeMotion(strength, duration, vibrato));
}

Tween ShakePosition(SceneObject& object, Vec3 strength, float duration, int vibrato)
{
    return Offset(object, duration, PositionOf(object), ShakeMotion(strength, duration, vibrato));
}

Tween ShakeRotation(SceneObject& object, Vec3 angles, float duration, int vibrato)
{
    return Offset(object, duration, RotationOf(object), ShakeMotion(angles, duration, vibrato));
}

Tween Sequence(const Tracked& owner)
{
    // Starts with no length and grows as parts are inserted. The default ease would bend time for
    // all its parts; linear keeps their seconds true.
    return Tween(TweenState::Play(owner, 0)).SetEase(Ease::Linear);
}

Tween DelayedCall(const Tracked& owner, float seconds, std::function<void()> callback, Clock clock)
{
    // An empty tween that only lets time pass. Its callback is the completion, so it is dropped if
    // the tween is killed with Leave or loses its owner, and runs early if killed with Complete.
    return Tween(TweenState::Play(owner, seconds)).SetClock(clock).OnComplete(std::move(callback));
}

} // namespace Engine::Tweens
