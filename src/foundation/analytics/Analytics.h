#pragma once

#include "engine/core/Json.h"

#include <string>

namespace Vardello::Mediation::Analytics {

/// Something that happened, as a name and the members of one JSON object.
class BaseAnalyticsEvent {
public:
    const std::string& Name() const { return name; }
    /// An object, in the order of the wire form.
    const Engine::Json& Members() const { return members; }
    /// The compact text that is reported with the name.
    std::string ToJson() const { return members.Dump(); }

protected:
    BaseAnalyticsEvent(std::string name, Engine::Json::Object members)
        : name(std::move(name)), members(std::move(members))
    {
    }

private:
    std::string name;
    Engine::Json members;
};

/// An event that ends with how long the user has played and had the game; both are 0 without a playtime counter.
class UserContextEventBase : public BaseAnalyticsEvent {
public:
    int PlaytimeMinutes() const;
    int DaysSinceInstall() const;

protected:
    UserContextEventBase(std::string name, Engine::Json::Object members);
};

/// Where events go; the online services put one in its Service slot.
class IAnalyticsWrapper {
public:
    virtual ~IAnalyticsWrapper() = default;
    virtual void Send(const BaseAnalyticsEvent& eventData) = 0;
};

/// Hands the event to the sink at once, or drops it when there is none.
void Send(const BaseAnalyticsEvent& event);

} // namespace Vardello::Mediation::Analytics

namespace Vardello {
namespace Analytics = Mediation::Analytics;
using Analytics::IAnalyticsWrapper;
} // namespace Vardello
