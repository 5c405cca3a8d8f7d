#pragma once

#include "combat/combos/Combo.h"

namespace Vardello::Combat {

/// A span of time that includes both its ends.
struct TimeWindow {
    double start = 0;
    double end = 0;

    bool Contains(double time) const { return time >= start && time <= end; }
    /// In [0, 1]; 0 for an empty window.
    float Progress(double time) const;
};

/// When the phases of one strike happen. The impact is the end of the strike window.
struct StrikeTimeline {
    /// For a strike that sets off at the given time.
    static StrikeTimeline Of(const Combo::StrikeRef& strikeRef, double startTime);

    /// Empty, unless the strike is a Cast.
    TimeWindow cast;
    TimeWindow strike;
    double nextStrikeAllowed = 0;
};

} // namespace Vardello::Combat
