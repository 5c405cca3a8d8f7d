/*
 * Shifts the engine's UTC clock by two global offsets, which the setters replace and Now adds
 * afresh on each call. Pausing goes straight to the engine's Time and leaves the offsets alone.
 */
#include "foundation/services/TimeService.h"

#include "foundation/Prelude.h"

namespace Vardello::Utils {

namespace {

// Fractions count: 1.5 hours and 2 days move Now by 49.5 hours.
struct ClockOffsets {
    float hours = 0;
    float days = 0;
};

} // namespace

GameTime TimeService::Now()
{
    return GameTime::FromUtc(Time::UtcNow()).Add(CheatOffset());
}

TimeSpan TimeService::CheatOffset()
{
    return TimeSpan::FromHours(HoursOffset()) + TimeSpan::FromDays(DaysOffset());
}

float TimeService::HoursOffset()
{
    return Global<ClockOffsets>().hours;
}

void TimeService::SetHoursOffset(float hours)
{
    Global<ClockOffsets>().hours = hours;
}

float TimeService::DaysOffset()
{
    return Global<ClockOffsets>().days;
}

void TimeService::SetDaysOffset(float days)
{
    Global<ClockOffsets>().days = days;
}

void TimeService::PauseGame()
{
    Time::SetPaused(true);
}

void TimeService::ResumeGame()
{
    Time::SetPaused(false);
}

bool TimeService::IsPaused()
{
    return Time::IsPaused();
}

} // namespace Vardello::Utils
