#pragma once

#include "foundation/services/GameTime.h"

#include <string>

namespace Content::Scripts::Utils {

/// Picks a localised duration text by which units a span has, and fills its named placeholders {d}, {h}, {m}, {s}.
struct TimeFormatterLocalized {
    bool showDays = false;
    bool showHours = false;
    bool showMinutes = false;
    std::string formatDaysHoursMinutes = "TIME_D_H_M";
    std::string formatHoursMinutesSeconds = "TIME_H_M_S";
    std::string formatDaysHours = "TIME_D_H";
    std::string formatHoursMinutes = "TIME_H_M";
    std::string formatMinutesSeconds = "TIME_M_S";
    std::string formatHours = "TIME_H";
    std::string formatDays = "TIME_D";
    std::string formatMinutes = "TIME_M";
    std::string formatSeconds = "TIME_S";
    std::string formatZero = "TIME_S";
    /// The unit values of the last call.
    int days = 0;
    int hours = 0;
    int minutes = 0;
    int seconds = 0;

    /// Every unit off: spans are shown in whole seconds.
    static TimeFormatterLocalized Default() { return {}; }

    /// The largest allowed unit that the span reaches leads; a span below a second, or negative, is formatZero.
    std::string GetLocalizedTime(Quillmore::Numerics::TimeSpan span);
};

} // namespace Content::Scripts::Utils
