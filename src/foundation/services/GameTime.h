#pragma once

#include "engine/core/Time.h"

#include <chrono>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Quillmore::Numerics {

/// A length of time, in ticks of 100 nanoseconds. Making one saturates, and NaN gives zero.
class TimeSpan {
public:
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr TimeSpan() = default;
    static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
    static TimeSpan FromSeconds(double seconds);
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86400); }

    constexpr std::int64_t Ticks() const { return ticks; }
    /// The whole length in one unit.
    double TotalSeconds() const { return static_cast<double>(ticks) / TicksPerSecond; }
    double TotalMinutes() const { return static_cast<double>(ticks) / TicksPerMinute; }
    double TotalHours() const { return static_cast<double>(ticks) / TicksPerHour; }
    double TotalDays() const { return static_cast<double>(ticks) / TicksPerDay; }
    /// The parts of the length, as a clock shows them.
    int Days() const { return static_cast<int>(ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(ticks / TicksPerHour % 24); }
    int Minutes() const { return static_cast<int>(ticks / TicksPerMinute % 60); }
    int Seconds() const { return static_cast<int>(ticks / TicksPerSecond % 60); }

    TimeSpan operator+(TimeSpan other) const;
    TimeSpan operator-(TimeSpan other) const;
    auto operator<=>(const TimeSpan&) const = default;

private:
    explicit constexpr TimeSpan(std::int64_t ticks) : ticks(ticks) {}

    std::int64_t ticks = 0;
};

/// The time stamp of everything that is saved or compared. It stays within the years 1 to 9999; the default is the
/// first instant of year 1, which stands for "never".
class GameTime {
public:
    /// A system time in this type's own resolution, which reaches back to year 1.
    using DateTime = Engine::Time::TickTime;
    /// Only shows in the stored text; comparisons ignore it.
    enum class Kind { Unspecified, Utc };

    constexpr GameTime() = default;
    explicit GameTime(DateTime time, Kind kind = Kind::Utc);
    /// The exact instant of a clock reading.
    static GameTime FromUtc(std::chrono::system_clock::time_point time);
    /// Midnight of that day: the time of day is dropped.
    static GameTime FromDateTime(DateTime time) { return GameTime(time).Date(); }
    /// Reads exactly "yyyy-MM-dd HH:mm" as UTC; on failure the result is the default.
    static bool TryParse(std::string_view text, GameTime& result);
    /// Reads an ISO 8601 date or date and time; one with an offset is converted to UTC.
    static std::optional<GameTime> ParseIso(std::string_view text);

    DateTime ToDateTime() const;
    /// Since the start of year 1.
    std::int64_t Ticks() const { return ticks; }
    /// The same day at midnight.
    GameTime Date() const;
    GameTime Add(TimeSpan span) const;
    GameTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }

    /// "MM/dd/yyyy HH:mm:ss".
    std::string ToString() const;
    /// "yyyy-MM-ddTHH:mm:ss", the fraction without its trailing zeros, and "Z" for UTC.
    std::string ToIso() const;
    /// The same, always with seven fraction digits.
    std::string ToRoundTripIso() const;

    TimeSpan operator-(GameTime other) const { return TimeSpan::FromTicks(ticks - other.ticks); }
    bool operator==(const GameTime& other) const { return ticks == other.ticks; }
    std::strong_ordering operator<=>(const GameTime& other) const { return ticks <=> other.ticks; }
    /// -1, 0 or 1.
    int CompareTo(GameTime other) const { return (ticks > other.ticks) - (ticks < other.ticks); }

private:
    std::int64_t ticks = 0;
    Kind kind = Kind::Unspecified;
};

} // namespace Quillmore::Numerics

template <>
struct std::hash<Quillmore::Numerics::GameTime> {
    std::size_t operator()(Quillmore::Numerics::GameTime time) const { return static_cast<std::size_t>(time.Ticks()); }
};

namespace Vardello {
using Quillmore::Numerics::GameTime;
using Quillmore::Numerics::TimeSpan;
} // namespace Vardello
