#pragma once

#include "engine/core/Color.h"
#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>

namespace Engine {

class SceneObject;
struct TweenState;

enum class LoopType { Restart, Yoyo };
/// What a killed tween leaves behind: its present value, or its end value and the completion callback.
enum class KillMode { Leave, Complete };

/// A handle to a playing tween or sequence; every call on an empty or finished one does nothing. A tween plays from the
/// next tween phase, reads its start value when it begins, and dies with its owner. The default ease is OutQuad.
class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state(std::move(state)) {}

    Tween SetEase(Ease ease, float overshoot = DefaultOvershoot) const;
    Tween SetEase(Curve curve) const;
    Tween SetDelay(float seconds) const;
    /// Plays so many times in all, or Forever.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween SetClock(Clock clock) const;
    /// Goes on while the game is paused or slowed.
    Tween Unscaled() const { return SetClock(Clock::Unscaled); }
    /// Also dies with this owner, and is found by Tweens::Kill of it.
    Tween LinkTo(const Tracked& owner) const;
    Tween OnStart(std::function<void()> callback) const;
    Tween OnUpdate(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;
    /// Called when it completes or is killed, but not when it dies with an owner.
    Tween OnKill(std::function<void()> callback) const;

    /// For a sequence: each takes over a tween that has not begun. Append adds it at the end, Join beside the last
    /// appended one, and Insert at a time.
    Tween Append(Tween part) const;
    Tween Join(Tween part) const;
    Tween Insert(float time, Tween part) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(std::function<void()> callback) const;
    Tween InsertCallback(float time, std::function<void()> callback) const;

    /// True until it completes, is killed or loses an owner.
    bool IsActive() const;
    /// The length of one loop.
    float Duration() const;
    void Kill(KillMode mode = KillMode::Leave) const;
    /// To co_await its end, however it comes.
    Wait Finished() const;

private:
    std::weak_ptr<TweenState> state;
};

/// Makes and kills tweens. Those of a scene object are owned by it.
namespace Tweens {

/// The general form: begin runs when the tween begins, and returns the function that applies an eased progress.
Tween Custom(const Tracked& owner, float duration, std::function<std::function<void(float)>()> begin);
Tween Float(const Tracked& owner, float from, float to, float duration, std::function<void(float)> set);

/// Tweens a number, vector or colour from what get returns when the tween begins.
template <class T, class Get, class Set>
Tween To(const Tracked& owner, Get get, Set set, T to, float duration)
{
    return Custom(owner, duration, [=]() -> std::function<void(float)> {
        return [set, to, from = T(get())](float t) { set(LerpUnclamped(from, to, t)); };
    });
}

Tween Move(SceneObject& object, Vec3 to, float duration);
Tween LocalMove(SceneObject& object, Vec3 to, float duration);
Tween Scale(SceneObject& object, Vec3 to, float duration);
Tween Scale(SceneObject& object, float to, float duration);
/// Along the shorter arc.
Tween Rotate(SceneObject& object, Quat to, float duration);
Tween LocalRotate(SceneObject& object, Quat to, float duration);
/// By Euler angles about its own axes, which may exceed a full turn.
Tween LocalRotateBy(SceneObject& object, Vec3 angles, float duration);

/// A punch swings out by an offset and rings back to rest: vibrato swings a second, of which the backward ones are
/// scaled by elasticity. The general form hands the current offset to apply.
Tween Punch(const Tracked& owner, Vec3 punch, float duration, int vibrato, float elasticity,
            std::function<void(Vec3)> apply);
Tween PunchScale(SceneObject& object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchPosition(SceneObject& object, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
Tween PunchRotation(SceneObject& object, Vec3 angles, float duration, int vibrato = 10, float elasticity = 1);
/// A shake jumps about at random within a strength per axis, fading to rest.
Tween Shake(const Tracked& owner, Vec3 strength, float duration, int vibrato, std::function<void(Vec3)> apply);
Tween ShakeScale(SceneObject& object, Vec3 strength, float duration, int vibrato = 10);
Tween ShakePosition(SceneObject& object, Vec3 strength, float duration, int vibrato = 10);
Tween ShakeRotation(SceneObject& object, Vec3 angles, float duration, int vibrato = 10);

/// An empty, linear sequence to append to.
Tween Sequence(const Tracked& owner);
Tween DelayedCall(const Tracked& owner, float seconds, std::function<void()> callback, Clock clock = Clock::Scaled);

/// Kills every tween owned by or linked to the owner.
void Kill(const Tracked& owner, KillMode mode = KillMode::Leave);
bool IsTweening(const Tracked& owner);

} // namespace Tweens

} // namespace Engine
