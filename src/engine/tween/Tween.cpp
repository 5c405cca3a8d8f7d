/*
 * Implements the handle, which holds only a weak pointer to its TweenState. Each setter locks that
 * pointer, changes the state if it is still there and returns a handle to it, so a chain goes on
 * harmlessly after the tween has gone. The calls that build a sequence move its joinTime and hand
 * parts over to TweenState::Insert.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenState.h"

namespace Engine {

namespace {

/// Changes the tween if it still exists, and returns its handle for the next call in the chain.
template <class Change>
Tween With(const std::weak_ptr<TweenState>& state, Change change)
{
    if (const auto tween = state.lock())
        change(*tween);
    return Tween(state);
}

} // namespace

Tween Tween::SetEase(Ease ease, float overshoot) const
{
    return With(state, [&](TweenState& tween) {
        tween.ease = ease;
        tween.overshoot = overshoot;
    });
}

Tween Tween::SetEase(Curve curve) const
{
    // Unless empty, the curve takes the place of the ease in TweenState::ShowLoop.
    return With(state, [&](TweenState& tween) { tween.curve = std::move(curve); });
}

Tween Tween::SetDelay(float seconds) const
{
    return With(state, [&](TweenState& tween) { tween.delay = seconds; });
}

Tween Tween::SetLoops(int count, LoopType type) const
{
    return With(state, [&](TweenState& tween) {
        tween.loops = count;
        tween.loopType = type;
    });
}

Tween Tween::SetClock(Clock clock) const
{
    return With(state, [&](TweenState& tween) { tween.clock = clock; });
}

Tween Tween::LinkTo(const Tracked& owner) const
{
    // The tween is active only while all its owners live, so each link adds a condition.
    return With(state, [&](TweenState& tween) { tween.owners.push_back(owner.GetLife()); });
}

Tween Tween::OnStart(std::function<void()> callback) const
{
    return With(state, [&](TweenState& tween) { tween.onStart = std::move(callback); });
}

Tween Tween::OnUpdate(std::function<void()> callback) const
{
    return With(state, [&](TweenState& tween) { tween.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(std::function<void()> callback) const
{
    return With(state, [&](TweenState& tween) { tween.onComplete = std::move(callback); });
}

Tween Tween::OnKill(std::function<void()> callback) const
{
    return With(state, [&](TweenState& tween) { tween.onKill = std::move(callback); });
}

Tween Tween::Append(Tween part) const
{
    // On a sequence of 2 seconds, appending a part of 1 sets joinTime to 2 and the duration to 3;
    // a Join after it still starts at 2.
    With(state, [](TweenState& sequence) { sequence.joinTime = sequence.duration; });
    return Join(std::move(part));
}

Tween Tween::Join(Tween part) const
{
    return With(state, [&](TweenState& sequence) { Insert(sequence.joinTime, part); });
}

Tween Tween::Insert(float time, Tween part) const
{
    return With(state, [&](TweenState& sequence) {
        // The sequence becomes a holder of the part, whose length is read on insertion: set its
        // delay and loops before.
        if (auto tween = part.state.lock())
            sequence.Insert(time, std::move(tween));
    });
}

Tween Tween::AppendInterval(float seconds) const
{
    return With(state, [&](TweenState& sequence) {
        // A Join after this starts with the interval, not after it.
        sequence.joinTime = sequence.duration;
        sequence.duration += std::max(0.f, seconds);
    });
}

Tween Tween::AppendCallback(std::function<void()> callback) const
{
    With(state, [](TweenState& sequence) { sequence.joinTime = sequence.duration; });
    return InsertCallback(Duration(), std::move(callback));
}

Tween Tween::InsertCallback(float time, std::function<void()> callback) const
{
    return With(state, [&](TweenState& sequence) {
        // A callback is a part of no length, which completes as soon as the sequence reaches it.
        // It has no owner of its own and is held by the sequence alone.
        auto call = std::make_shared<TweenState>();
        call->onComplete = std::move(callback);
        sequence.Insert(time, std::move(call));
    });
}

bool Tween::IsActive() const
{
    const auto tween = state.lock();
    return tween && tween->IsActive();
}

float Tween::Duration() const
{
    const auto tween = state.lock();
    return tween ? tween->duration : 0;
}

void Tween::Kill(KillMode mode) const
{
    With(state, [mode](TweenState& tween) { tween.Kill(mode); });
}

Wait Tween::Finished() const
{
    // The copied handle does not keep the tween alive, and an empty one counts as finished.
    return Wait([tween = *this] { return !tween.IsActive(); });
}

} // namespace Engine
