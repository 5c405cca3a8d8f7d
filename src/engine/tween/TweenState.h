#pragma once

#include "engine/tween/Tween.h"

#include <vector>

namespace Engine {

/// A tween or a sequence, behind its handles. For the tween code's own use.
struct TweenState {
    struct Part {
        /// When it starts in the sequence, before its own delay.
        float time = 0;
        std::shared_ptr<TweenState> tween;
    };

    /// Hands a new tween to the tween phase.
    static std::shared_ptr<TweenState> Play(const Tracked& owner, float duration);

    bool IsActive() const;
    /// Delay and all loops. Inside a sequence, or when completed by force, an endless tween counts as one loop.
    float TotalLength() const;
    /// Moves to a time counted from before the delay, running the callbacks that it passes going forward.
    void Seek(float time);
    void Kill(KillMode mode);
    void Insert(float time, std::shared_ptr<TweenState> part);

    std::vector<Life> owners;
    float duration = 0;
    float delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Clock clock = Clock::Scaled;
    Ease ease = Ease::OutQuad;
    float overshoot = DefaultOvershoot;
    Curve curve;
    std::function<std::function<void(float)>()> begin;
    std::function<void()> onStart, onUpdate, onComplete, onKill;

    /// A sequence's parts in order of time, and where the last appended one starts.
    std::vector<Part> parts;
    float joinTime = 0;

    float elapsed = 0;
    bool nested = false;
    bool killed = false;

private:
    void ShowLoop(int index, float timeInLoop);
    void SeekParts(float time);
    void Rewind(float time);

    std::function<void(float)> apply;
    float partsTime = 0;
    int loop = 0;
    bool begun = false;
    bool completed = false;
    bool completing = false;
};

} // namespace Engine
