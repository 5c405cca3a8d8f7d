#pragma once

#include "engine/core/Time.h"

namespace Vardello::Autoplay {

/// Seconds of play, pauses and menus included, across restarts: the game's own clock starts again with each start.
/// On the scaled clock it leaves out pauses and counts slowed time as the game does.
class PlayClock {
public:
    explicit PlayClock(Engine::Time::Clock kind = Engine::Time::Clock::Unscaled) : kind(kind) {}

    /// Call it after everything that the playtester does.
    void Tick();
    double Now() const { return now; }

private:
    Engine::Time::Clock kind;
    double now = 0;
    float lastClock = 0;
};

} // namespace Vardello::Autoplay
