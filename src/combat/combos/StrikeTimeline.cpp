/*
 * Lays out the windows of a strike as absolute times, from its start time and durations.
 */
#include "combat/combos/StrikeTimeline.h"

namespace Vardello::Combat {

float TimeWindow::Progress(double time) const
{
    // The subtraction is done in double, so a large clock value costs no precision; the test
    // avoids dividing by zero.
    return end > start ? Clamp01(static_cast<float>((time - start) / (end - start))) : 0;
}

StrikeTimeline StrikeTimeline::Of(const Combo::StrikeRef& strikeRef, double startTime)
{
    constexpr float ShortestStrike = 0.0001f;
    StrikeTimeline timeline{.cast = {startTime, startTime}, .strike = {startTime, startTime + strikeRef.duration}};
    if (strikeRef.type == Combo::StrikeTypes::Cast) {
        // Both windows end at the impact, so the animation plays over the last part of the cast.
        const double impact = startTime + std::max(strikeRef.castDuration, strikeRef.duration);
        const float windUp = std::max(strikeRef.castDuration - std::max(strikeRef.duration, ShortestStrike), 0.f);
        // With a cast of 2 and a strike of 0.5, the cast runs from 0 to 2 and the strike from 1.5
        // to 2. With 0.5 and 2, the cast runs from 1.5 to 2 and the strike from 0 to 2.
        timeline.cast = {impact - strikeRef.castDuration, impact};
        timeline.strike = {startTime + windUp, impact};
    }
    timeline.nextStrikeAllowed = timeline.strike.end + strikeRef.delayAnimation + strikeRef.delayAfterStrike;
    return timeline;
}

} // namespace Vardello::Combat
