/*
 * Completes events with the player's playtime figures and passes finished ones to the sink in the
 * service slot. The figures are read once, while the event is built, so a later send reports the
 * values of that moment.
 */
#include "foundation/analytics/Analytics.h"

#include "foundation/analytics/UserPlaytimeUpdater.h"

namespace Vardello::Mediation::Analytics {

namespace {

constexpr const char* PlaytimeMinutesKey = "playtime_minutes";
constexpr const char* DaysSinceInstallKey = "days_since_install";

Json::Object WithUserContext(Json::Object members)
{
    const UserPlaytimeUpdater* playtime = Service<UserPlaytimeUpdater>::Get();
    members.emplace_back(PlaytimeMinutesKey, playtime ? playtime->Minutes() : 0);
    members.emplace_back(DaysSinceInstallKey, playtime ? playtime->DaysSinceInstall() : 0);
    return members;
}

} // namespace

UserContextEventBase::UserContextEventBase(std::string name, Json::Object members)
    : BaseAnalyticsEvent(std::move(name), WithUserContext(std::move(members)))
{
}

int UserContextEventBase::PlaytimeMinutes() const
{
    // The unchecked dereference relies on the constructor, which puts this key into the object
    // even when there is no counter.
    return static_cast<int>(Members().Find(PlaytimeMinutesKey)->AsInteger());
}

int UserContextEventBase::DaysSinceInstall() const
{
    return static_cast<int>(Members().Find(DaysSinceInstallKey)->AsInteger());
}

void Send(const BaseAnalyticsEvent& event)
{
    if (IAnalyticsWrapper* sink = Service<IAnalyticsWrapper>::Get())
        sink->Send(event);
}

} // namespace Vardello::Mediation::Analytics
