/*
 * Counts played time frame by frame and turns it into saved totals and analytics events. OnUpdate
 * gathers unscaled time and calls CountSecond for each full second, which in turn advances the
 * minutes on every sixtieth. OnCreate must run first, since it fills the saved values that the
 * counting and the getters dereference.
 */
#include "foundation/analytics/UserPlaytimeUpdater.h"

#include "foundation/analytics/AnalyticsEvents.h"
#include "foundation/services/RunService.h"

namespace Vardello::Mediation::Analytics {

namespace {

/// The real clock: the developer's offsets do not age an install.
GameTime UtcNow()
{
    return GameTime::FromUtc(Time::UtcNow());
}

} // namespace

void UserPlaytimeUpdater::Bootstrap()
{
    StartRunService<UserPlaytimeUpdater>(ObjectName);
}

int UserPlaytimeUpdater::DaysSinceInstall() const
{
    const GameTime now = UtcNow();
    const GameTime firstLaunch = GameTime::ParseIso(firstLaunchDateIso->Value()).value_or(now);
    // Dates are compared, not hours: from 23:50 to 00:10 the next day counts as 1. A clock set
    // back before the first launch gives 0.
    return std::max(0, (now.Date() - firstLaunch.Date()).Days());
}

void UserPlaytimeUpdater::OnCreate()
{
    Service<UserPlaytimeUpdater>::Set(this);
    minutes.emplace("analytics.playtime_minutes");
    seconds.emplace("analytics.playtime_seconds");
    firstLaunchDateIso.emplace("analytics.first_launch_iso");
    if (firstLaunchDateIso->Value().empty())
        firstLaunchDateIso->SetValue(UtcNow().ToRoundTripIso());
}

void UserPlaytimeUpdater::OnUpdate()
{
    // A frame adds at most one second, so a long stall is not counted as play. It also keeps the
    // rest below 1 after a single subtraction: 0.7 and a 5-second frame make 1.7, which counts one
    // second and leaves 0.7.
    elapsed += std::min(Time::UnscaledDelta(), 1.f);
    if (elapsed < 1)
        return;
    elapsed -= 1;
    CountSecond();
}

void UserPlaytimeUpdater::OnPause(bool paused)
{
    if (paused)
        Flush();
}

void UserPlaytimeUpdater::CountSecond()
{
    seconds->SetWithoutSave(TruncateToInt(seconds->Value() + 1.0));
    Send(PlaytimeSecondsEvent(seconds->Value()));
    if (seconds->Value() % 60 != 0)
        return;
    // Seconds change only in memory between full minutes, so they are written out here and by the
    // Flush on pause, quit and destruction.
    seconds->Flush();
    minutes->SetValue(TruncateToInt(minutes->Value() + 1.0));
    Send(PlaytimeMinutesEvent(minutes->Value()));
}

void UserPlaytimeUpdater::Flush()
{
    if (seconds)
        seconds->Flush();
    if (minutes)
        minutes->Flush();
}

} // namespace Vardello::Mediation::Analytics
