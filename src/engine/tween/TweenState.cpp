/*
 * Runs the tweens. The TweenPlayer holds them and, in the tween phase, adds the frame's time to
 * each one and calls Seek, which works out the loop and lets ShowLoop turn the time in it into
 * progress. A plain tween hands that progress to its apply function; a sequence takes it as a time
 * for its parts, going forward by Seek and backward by Rewind. Callbacks may make or kill tweens
 * at nearly any point, so the order of flags and calls matters throughout.
 */
#include "engine/tween/TweenState.h"

#include "engine/core/Frame.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace Engine {

namespace {

/// Summed frame lengths fall a hair short of the durations that they should reach.
constexpr float Allowance = 1e-5f;

class TweenPlayer {
public:
    TweenPlayer()
    {
        AddFrameSystem(FramePhase::Tweens, [this] { Update(); });
    }

    std::vector<std::shared_ptr<TweenState>> playing;

private:
    void Update()
    {
        // A tween made by a callback begins in the next frame.
        for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
            // Refers to the state, not to its slot in the list, which may move when a callback
            // adds a tween.
            TweenState& tween = *playing[i];
            try {
                if (!tween.nested && tween.IsActive())
                    tween.Seek(tween.elapsed += Time::Delta(tween.clock));
            } catch (...) {
                Log::CurrentException("Tween");
                // A tween that throws ends here, without onKill, and the others play on.
                tween.killed = true;
            }
        }
        // Freed only once the list is whole again: what their callbacks hold may make or kill tweens as it dies.
        std::vector<std::shared_ptr<TweenState>> ended;
        // Nested tweens leave the list too, since their sequence now holds and drives them.
        for (auto& tween : playing)
            if (tween->nested || !tween->IsActive())
                ended.push_back(std::move(tween));
        std::erase(playing, nullptr);
    }
};

// Takes a copy, so the function outlives its own run even if it replaces the member that held it.
void Call(std::function<void()> callback)
{
    if (callback)
        callback();
}

bool IsOwnedBy(const TweenState& tween, const Tracked& owner)
{
    return !tween.nested && tween.IsActive() && std::ranges::count(tween.owners, owner.GetLife()) > 0;
}

} // namespace

std::shared_ptr<TweenState> TweenState::Play(const Tracked& owner, float duration)
{
    auto tween = std::make_shared<TweenState>();
    tween->owners = {owner.GetLife()};
    tween->duration = std::max(0.f, duration);
    return Global<TweenPlayer>().playing.emplace_back(std::move(tween));
}

bool TweenState::IsActive() const
{
    return !killed && std::ranges::all_of(owners, &Life::IsAlive);
}

float TweenState::TotalLength() const
{
    // A delay of 0.5 and 3 loops of 2 seconds make 6.5.
    return delay + duration * static_cast<float>(std::max(loops, 1));
}

void TweenState::Seek(float time)
{
    if (completed || !IsActive() || time < delay - Allowance)
        return;
    // Marked first, so that onStart runs once; it may also kill the tween, hence the check before
    // begin.
    if (!std::exchange(begun, true)) {
        Call(onStart);
        if (begin && IsActive())
            apply = begin();
    }

    const bool endless = loops == Tween::Forever && !nested && duration > 0;
    // With no duration this is true whenever the delay has passed, which keeps the division below
    // from dividing by 0.
    const bool ends = !endless && time >= TotalLength() - Allowance;
    const float played = std::max(0.f, time - delay);
    // At 5 seconds, loops of 2 give index 2 with 1 second played. The end belongs to the last
    // loop, not to the start of another.
    const int index = ends ? std::max(loops, 1) - 1 : FloorToInt(played / duration);
    // A long frame may skip whole loops; only the one that it leaves is played out.
    if (index > loop) {
        ShowLoop(loop, duration);
        // A yoyo is not rewound, as its next loop runs back from where this one ended.
        if (loopType == LoopType::Restart)
            Rewind(-1);
        loop = index;
    }
    ShowLoop(index, ends ? duration : played - static_cast<float>(index) * duration);
    if (IsActive())
        Call(onUpdate);

    if (ends && IsActive()) {
        completed = true;
        // A part stays alive, since its sequence may loop.
        killed = !nested;
        // Kept, since a looping sequence may complete this part again, while onKill is given away
        // and runs once.
        Call(onComplete);
        Call(std::exchange(onKill, {}));
    }
}

void TweenState::ShowLoop(int index, float timeInLoop)
{
    const float share = duration > 0 ? Clamp01(timeInLoop / duration) : 1;
    const float t = loopType == LoopType::Yoyo && index % 2 == 1 ? 1 - share : share;
    const float progress = curve.IsEmpty() ? Evaluate(ease, t, overshoot) : curve.Evaluate(t);
    // A yoyo sequence of 4 seconds, linear and 1 second into its second loop, has progress 0.75:
    // its parts go back from 4 to 3.
    if (apply && IsActive())
        apply(progress);
    else if (progress * duration < partsTime)
        Rewind(progress * duration);
    else
        SeekParts(progress * duration);
}

void TweenState::SeekParts(float time)
{
    partsTime = time;
    // A part whose time has not come gets a time below its delay, which Seek ignores.
    for (std::size_t i = 0; i < parts.size() && IsActive(); ++i)
        parts[i].tween->Seek(time - parts[i].time);
}

void TweenState::Rewind(float time)
{
    // Later parts first, so that where two drive one value the earlier has the last word.
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        TweenState& tween = *part->tween;
        const float start = part->time + tween.delay;
        // Skips parts that have not begun, that lie beyond the time reached, or that had already
        // ended by the new time and so keep their end value.
        if (!tween.begun || start > partsTime + Allowance || time >= part->time + tween.TotalLength())
            continue;
        const float played = std::max(0.f, time - start);
        // Lets the part play and complete again when time next goes forward.
        tween.completed = false;
        tween.loop = tween.duration > 0 ? FloorToInt(played / tween.duration) : 0;
        tween.ShowLoop(tween.loop, played - static_cast<float>(tween.loop) * tween.duration);
        // A time of 0 would leave a callback at 0 completed; -1 lies before it too.
        if (time < start)
            tween.Rewind(-1);
    }
    partsTime = std::max(0.f, time);
}

void TweenState::Kill(KillMode mode)
{
    // Only once, since the callbacks that completing runs may ask for it again.
    if (mode == KillMode::Complete) {
        if (std::exchange(completing, true))
            return;
        // An endless tween in its fifth loop gets 5 loops, so it ends with the present one.
        loops = std::max(loops, loop + 1);
        Seek(TotalLength());
    }
    if (!IsActive())
        return;
    killed = true;
    Call(std::exchange(onKill, {}));
}

void TweenState::Insert(float time, std::shared_ptr<TweenState> part)
{
    part->nested = true;
    duration = std::max(duration, time + part->TotalLength());
    // Parts with equal times stay in the order in which they were added.
    parts.insert(std::ranges::upper_bound(parts, time, {}, &Part::time), {time, std::move(part)});
}

void Tweens::Kill(const Tracked& owner, KillMode mode)
{
    const auto& playing = Global<TweenPlayer>().playing;
    // Tweens that the callbacks add lie beyond count and are spared.
    for (std::size_t i = 0, count = playing.size(); i < count; ++i)
        if (IsOwnedBy(*playing[i], owner))
            playing[i]->Kill(mode);
}

bool Tweens::IsTweening(const Tracked& owner)
{
    return std::ranges::any_of(Global<TweenPlayer>().playing,
                               [&owner](const auto& tween) { return IsOwnedBy(*tween, owner); });
}

} // namespace Engine
