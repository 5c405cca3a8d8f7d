/*
 * Takes a configuration and a stored device id on activation, then raises an event for each report
 * at once. While sending is off, reports are dropped, not queued.
 */
#include "engine/platform/kits/AnalyticsKit.h"

#include "engine/platform/Guid.h"

namespace Engine {

void LocalAnalyticsKit::Activate(const Config& config)
{
    // Another activation replaces the whole configuration, and can so switch sending on or off.
    activeConfig = config;
    deviceId = StoredGuid("kits.analytics_id");
}

void LocalAnalyticsKit::ReportEvent(std::string_view name, std::string_view json)
{
    if (IsSending())
        OnEvent.Raise(name, json);
}

void LocalAnalyticsKit::ReportError(std::string_view message, std::string_view stack)
{
    if (IsSending())
        OnError.Raise(message, stack);
}

void LocalAnalyticsKit::ReportAdRevenue(const AdRevenue& revenue)
{
    if (IsSending())
        OnAdRevenue.Raise(revenue);
}

} // namespace Engine
