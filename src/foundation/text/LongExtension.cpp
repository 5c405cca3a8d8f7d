/*
 * Compares second stamps with a clock and writes the time left. Refresh periods are counted from
 * 1970 and not from the stamp, so stamps in one period expire together.
 */
#include "foundation/text/LongExtension.h"

#include "engine/core/Time.h"
#include "foundation/text/FormatUtils.h"

#include <fmt/core.h>

namespace Features::Utils::LongExtension {

namespace {

// Reads the engine's clock directly, without the offsets that TimeService adds.
std::int64_t Now()
{
    return Vardello::FormatUtils::TotalSeconds(Vardello::GameTime::FromUtc(Engine::Time::UtcNow()).ToDateTime());
}

std::string HoursMinutesSeconds(std::int64_t seconds)
{
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

} // namespace

bool NeedRefresh(std::int64_t stamp, std::int64_t refreshFrequency)
{
    // With a frequency of 3600, stamp 7199 lies in period 1 and a now of 7200 in period 2, so one
    // second is enough.
    return refreshFrequency != 0 && Now() / refreshFrequency > stamp / refreshFrequency;
}

std::string CooldownString(std::int64_t stamp, std::int64_t refreshFrequency, int precision)
{
    // Stamp 100 with frequency 60 ends its period at 120, so at 110 there are 10 seconds left.
    const std::int64_t left = refreshFrequency == 0 ? 0 : (stamp / refreshFrequency + 1) * refreshFrequency - Now();
    // The short form does not wrap its minutes: 3700 seconds are "61:40".
    return precision == 2 ? fmt::format("{:02}:{:02}", left / 60, left % 60) : HoursMinutesSeconds(left);
}

std::string TimeString(std::int64_t stamp, std::int64_t buildingTime, std::int64_t totalSeconds)
{
    return HoursMinutesSeconds(stamp + buildingTime - totalSeconds);
}

std::string BuildingString(std::int64_t stamp, std::int64_t buildingTime, std::int64_t totalSeconds)
{
    const auto left = Vardello::TimeSpan::FromSeconds(static_cast<double>(stamp + buildingTime - totalSeconds));
    if (left.Days() != 0)
        return fmt::format("{} d {} h", left.Days(), left.Hours());
    if (left.Hours() != 0)
        return fmt::format("{} h {} m", left.Hours(), left.Minutes());
    if (left.Minutes() != 0)
        return fmt::format("{} m {} s", left.Minutes(), left.Seconds());
    return fmt::format("{} s", left.Seconds());
}

} // namespace Features::Utils::LongExtension
