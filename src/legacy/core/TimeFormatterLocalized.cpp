/*
 * Turns a time span into localised text by trying days, hours and minutes in turn, then falling
 * back to seconds. A unit leads only when it is switched on and above zero; zero units after it
 * select a shorter format. The unit fields are overwritten as the call proceeds, so they carry its
 * working values.
 */
#include "legacy/core/TimeFormatterLocalized.h"

#include "legacy/core/LocalizationUtils.h"

#include <cmath>

namespace Content::Scripts::Utils {

namespace {

using LocalizationUtils::Argument;

Argument Unit(const char* name, int value)
{
    return {std::to_string(value), name};
}

} // namespace

std::string TimeFormatterLocalized::GetLocalizedTime(Quillmore::Numerics::TimeSpan span)
{
    using Arguments = std::vector<Argument>;
    days = span.Days();
    if (days > 0 && showDays) {
        hours = span.Hours();
        minutes = span.Minutes();
        seconds = span.Seconds();
        // Zero hours end the text at days, whatever the minutes: 1 day, 0 hours and 30 minutes
        // uses formatDays.
        if (hours == 0)
            return LocalizationUtils::Localize(formatDays, Arguments{Unit("d", days)});
        if (minutes == 0)
            return LocalizationUtils::Localize(formatDaysHours, Arguments{Unit("d", days), Unit("h", hours)});
        return LocalizationUtils::Localize(formatDaysHoursMinutes,
                                           Arguments{Unit("d", days), Unit("h", hours), Unit("m", minutes)});
    }
    // Total hours, not the hour part, so that hidden days are carried over: 25 hours without
    // showDays gives hours 25, while days stays 1.
    hours = static_cast<int>(std::floor(span.TotalHours()));
    if (hours > 0 && showHours) {
        minutes = span.Minutes();
        seconds = span.Seconds();
        if (minutes == 0)
            return LocalizationUtils::Localize(formatHours, Arguments{Unit("h", hours)});
        if (seconds == 0)
            return LocalizationUtils::Localize(formatHoursMinutes, Arguments{Unit("h", hours), Unit("m", minutes)});
        return LocalizationUtils::Localize(formatHoursMinutesSeconds,
                                           Arguments{Unit("h", hours), Unit("m", minutes), Unit("s", seconds)});
    }
    minutes = static_cast<int>(std::floor(span.TotalMinutes()));
    if (minutes > 0 && showMinutes) {
        seconds = span.Seconds();
        if (seconds == 0)
            return LocalizationUtils::Localize(formatMinutes, Arguments{Unit("m", minutes)});
        return LocalizationUtils::Localize(formatMinutesSeconds, Arguments{Unit("m", minutes), Unit("s", seconds)});
    }
    seconds = static_cast<int>(std::floor(span.TotalSeconds()));
    // Floor takes -0.5 seconds to -1, so negative spans land here too and show 0.
    if (seconds <= 0) {
        seconds = 0;
        return LocalizationUtils::Localize(formatZero, Arguments{Unit("s", 0)});
    }
    return LocalizationUtils::Localize(formatSeconds, Arguments{Unit("s", seconds)});
}

} // namespace Content::Scripts::Utils
