#include "devtools/legacybot/LegacyWalk.h"

#include "devtools/legacybot/LegacySurroundings.h"

namespace Vardello::LegacyBot {

namespace {

/// Moving less than this in that many seconds, the player is caught; he then steps aside for a while.
constexpr float StuckDistance = 0.3f, StuckSeconds = 1.5f, SidestepSeconds = 0.8f;

} // namespace

bool LegacyWalk::Reach(Vec3 spot, float distance)
{
    if (LegacySurroundings::DistanceTo(spot) <= distance) {
        thumbs.Rest();
        return true;
    }
    const Vec3 here = LegacySurroundings::Sight().PlayerPosition();
    // Caught on something that the way on foot goes through, it steps aside for a moment, as a player would.
    if (Now() < sidestepUntil)
        return thumbs.Steer(sidestep), false;
    if (Length(Flat(here - lastPlace)) > StuckDistance) {
        lastPlace = here;
        stuckSince = Now() + StuckSeconds;
    } else if (Now() >= stuckSince) {
        StepAside(here, spot);
    }
    thumbs.SteerAlongPath(here, spot);
    return false;
}

void LegacyWalk::StepAside(Vec3 here, Vec3 spot)
{
    const Vec3 ahead = Flat(spot - here);
    const Vec3 side(-ahead.z, 0, ahead.x);
    const int attempt = ++sidesteps % 3;
    sidestep = attempt == 0 ? -ahead : attempt == 1 ? side : -side;
    sidestepUntil = Now() + SidestepSeconds;
    stuckSince = sidestepUntil + StuckSeconds;
}

double LegacyWalk::Now()
{
    clock.Tick();
    return clock.Now();
}

} // namespace Vardello::LegacyBot
