/*
 * Sums the clock's advances between ticks; a reading below the last one means a restart, and
 * counts whole.
 */
#include "devtools/autoplay/PlayClock.h"

namespace Vardello::Autoplay {

void PlayClock::Tick()
{
    const float clock = Engine::Time::Now(kind);
    now += clock - (clock < lastClock ? 0 : lastClock);
    lastClock = clock;
}

} // namespace Vardello::Autoplay
