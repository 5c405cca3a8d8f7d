/*
 * Implements saturating time spans and time stamps counted in ticks from the start of year 1, with
 * their text forms. TryParse and ParseIso pass once over a text with a DateReader, field by field,
 * and ask only at the end whether it was valid. Times that they or Add compute go through the
 * GameTime constructor, which clamps them to the supported years. The text methods share
 * FormatFields.
 */
#include "foundation/services/GameTime.h"

#include "foundation/services/Saturating.h"

#include <fmt/core.h>

#include <algorithm>

namespace Quillmore::Numerics {

namespace {

namespace chrono = std::chrono;

using Engine::Time::TicksAt1970;
// The last tick of year 9999; one is subtracted because the first tick is 0.
constexpr std::int64_t LastTick = 3'652'059 * TimeSpan::TicksPerDay - 1;

/// Takes the fields of a date text off its front, and remembers whether one was malformed.
class DateReader {
public:
    explicit DateReader(std::string_view text) : rest(text) {}

    bool IsCompleteAndValid() const { return valid && rest.empty(); }

    bool Accept(char expected)
    {
        if (!rest.starts_with(expected))
            return false;
        rest.remove_prefix(1);
        return true;
    }

    void Expect(char expected) { valid = Accept(expected) && valid; }

    /// "yyyy-MM-dd".
    GameTime::DateTime Date()
    {
        const chrono::year year(Number(4, 9999));
        Expect('-');
        const chrono::month month(Number(2, 12));
        Expect('-');
        const chrono::year_month_day date = year / month / Number(2, 31);
        // ok() refuses days such as February 30 and month 0, but chrono accepts a year 0, which is
        // refused here.
        valid = valid && date.ok() && year != chrono::year(0);
        // A malformed date yields the epoch, so callers can go on adding to it until they check
        // validity.
        return valid ? chrono::sys_days(date) : chrono::sys_days();
    }

    /// "HH:mm".
    chrono::minutes HoursAndMinutes()
    {
        const chrono::hours hours(Number(2, 23));
        Expect(':');
        return hours + chrono::minutes(Number(2, 59));
    }

    /// ":ss" and a fraction, as far as they are there.
    GameTime::DateTime::duration Seconds()
    {
        if (!Accept(':'))
            return {};
        std::int64_t ticks = Number(2, 59) * TimeSpan::TicksPerSecond;
        if (Accept('.')) {
            valid = valid && AtDigit();
            // ".25" adds 2 * 1,000,000 and 5 * 100,000 ticks. After seven digits the weight is 0,
            // so further digits are consumed but add nothing.
            for (std::int64_t weight = TimeSpan::TicksPerSecond / 10; AtDigit(); weight /= 10)
                ticks += Number(1, 9) * weight;
        }
        return GameTime::DateTime::duration(ticks);
    }

    /// "Z", or a sign with "hh", "hhmm" or "hh:mm"; nothing when the text names no zone.
    std::optional<chrono::minutes> ZoneOffset()
    {
        if (Accept('Z'))
            return chrono::minutes(0);
        const int sign = Accept('+') ? 1 : Accept('-') ? -1 : 0;
        if (sign == 0)
            return std::nullopt;
        const chrono::hours hours(Number(2, 23));
        // Minutes may be left out, but after a colon they are required. The sign covers both
        // parts: "-05:30" is -330 minutes.
        return sign * (hours + chrono::minutes(Accept(':') || AtDigit() ? Number(2, 59) : 0));
    }

private:
    bool AtDigit() const { return !rest.empty() && rest.front() >= '0' && rest.front() <= '9'; }

    // Takes exactly this many digits. Too few, or a value above the highest, marks the whole text
    // invalid, yet the partial value is still returned.
    int Number(int digits, int highest)
    {
        int value = 0;
        for (; digits > 0 && AtDigit(); --digits, rest.remove_prefix(1))
            value = value * 10 + (rest.front() - '0');
        valid = valid && digits == 0 && value <= highest;
        return value;
    }

    std::string_view rest;
    bool valid = true;
};

/// The pattern's arguments are year, month, day, hour, minute, second and ticks.
std::string FormatFields(GameTime time, std::string_view pattern)
{
    // Floor, not truncation: before 1970 the count is negative, and truncating would give the
    // following day.
    const chrono::year_month_day date(chrono::floor<chrono::days>(time.ToDateTime()));
    const TimeSpan clock = time - time.Date();
    return fmt::format(fmt::runtime(pattern), static_cast<int>(date.year()), static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), clock.Hours(), clock.Minutes(), clock.Seconds(),
                       clock.Ticks() % TimeSpan::TicksPerSecond);
}

constexpr std::string_view IsoPattern = "{0:04}-{1:02}-{2:02}T{3:02}:{4:02}:{5:02}.{6:07}";

} // namespace

TimeSpan TimeSpan::FromSeconds(double seconds)
{
    // Rounds to the nearest tick first; Truncate then handles NaN and values beyond 64 bits.
    return TimeSpan(Saturating::Truncate(std::round(seconds * TicksPerSecond)));
}

TimeSpan TimeSpan::operator+(TimeSpan other) const
{
    return TimeSpan(Saturating::Add(ticks, other.ticks));
}

TimeSpan TimeSpan::operator-(TimeSpan other) const
{
    return TimeSpan(Saturating::Subtract(ticks, other.ticks));
}

// The shift to year 1 saturates before the clamp, so that an extreme input ends at a limit instead
// of wrapping round.
GameTime::GameTime(DateTime time, Kind kind)
    : ticks(std::clamp<std::int64_t>(Saturating::Add(time.time_since_epoch().count(), TicksAt1970), 0, LastTick)),
      kind(kind)
{
}

GameTime GameTime::FromUtc(chrono::system_clock::time_point time)
{
    return GameTime(chrono::floor<DateTime::duration>(time));
}

bool GameTime::TryParse(std::string_view text, GameTime& result)
{
    DateReader reader(text);
    DateTime time = reader.Date();
    reader.Expect(' ');
    time += reader.HoursAndMinutes();
    // Text left over, such as seconds, also counts as failure, and the result is overwritten even
    // then.
    result = reader.IsCompleteAndValid() ? GameTime(time) : GameTime();
    return reader.IsCompleteAndValid();
}

std::optional<GameTime> GameTime::ParseIso(std::string_view text)
{
    DateReader reader(text);
    DateTime time = reader.Date();
    std::optional<chrono::minutes> offset;
    if (reader.Accept('T') || reader.Accept(' ')) {
        time += reader.HoursAndMinutes();
        time += reader.Seconds();
        offset = reader.ZoneOffset();
    }
    if (!reader.IsCompleteAndValid())
        return std::nullopt;
    // Local time minus offset is UTC: 12:00+02:00 becomes 10:00. Without a zone the time is kept
    // as read and marked Unspecified.
    return offset ? GameTime(time - *offset) : GameTime(time, Kind::Unspecified);
}

GameTime::DateTime GameTime::ToDateTime() const
{
    return DateTime(DateTime::duration(ticks - TicksAt1970));
}

GameTime GameTime::Date() const
{
    // Ticks are never negative, so the remainder is the time since midnight.
    return Add(TimeSpan::FromTicks(-(ticks % TimeSpan::TicksPerDay)));
}

GameTime GameTime::Add(TimeSpan span) const
{
    // Goes back to the 1970 epoch because the constructor adds TicksAt1970 again. The kind is
    // passed on, or it would default to Utc.
    return GameTime(DateTime(DateTime::duration(Saturating::Add(ticks - TicksAt1970, span.Ticks()))), kind);
}

std::string GameTime::ToString() const
{
    return FormatFields(*this, "{1:02}/{2:02}/{0:04} {3:02}:{4:02}:{5:02}");
}

std::string GameTime::ToIso() const
{
    std::string text = FormatFields(*this, IsoPattern);
    // The point stops the trimming before it reaches the seconds: ".2500000" becomes ".25", and
    // ".0000000" leaves a bare point, which is then removed.
    text.erase(text.find_last_not_of('0') + 1);
    if (text.ends_with('.'))
        text.pop_back();
    return kind == Kind::Utc ? text + 'Z' : text;
}

std::string GameTime::ToRoundTripIso() const
{
    return FormatFields(*this, IsoPattern) + (kind == Kind::Utc ? "Z" : "");
}

} // namespace Quillmore::Numerics
