#pragma once

#include "devtools/autoplay/PlayClock.h"
#include "devtools/autoplay/Thumbs.h"

namespace Vardello::LegacyBot {

/// How the older game's playtester walks to a spot: along the way on foot, and, caught on something that the way goes
/// through, a short step aside (to one side, to the other, then back the way it came) before it walks on.
class LegacyWalk {
public:
    /// Steers with the thumbs, and times its steps aside on the playtester's clock.
    LegacyWalk(Autoplay::Thumbs& thumbs, Autoplay::PlayClock& clock) : thumbs(thumbs), clock(clock) {}

    /// Walks toward the spot for a frame; true, with the stick let go, once the player stands within the distance.
    bool Reach(Vec3 spot, float distance);

private:
    /// Turns to the next way aside from the spot, for a while.
    void StepAside(Vec3 here, Vec3 spot);
    double Now();

    Autoplay::Thumbs& thumbs;
    Autoplay::PlayClock& clock;
    /// Where the player last stood while walking, and until when he may stand there before he counts as caught.
    Vec3 lastPlace;
    double stuckSince = 0;
    Vec3 sidestep;
    double sidestepUntil = 0;
    int sidesteps = 0;
};

} // namespace Vardello::LegacyBot
