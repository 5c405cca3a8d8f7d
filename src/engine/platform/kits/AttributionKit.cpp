/*
 * Stands in for an attribution service: it answers with a stored id after a short wait, and
 * announces revenue once initialised.
 */
#include "engine/platform/kits/AttributionKit.h"

#include "engine/platform/Guid.h"
#include "engine/tasks/Waits.h"

namespace Engine {

void LocalAttributionKit::Initialise(const Config& config)
{
    activeConfig = config;
    deviceId = StoredGuid("kits.attribution_id");
}

Task<std::string> LocalAttributionKit::RequestDeviceId()
{
    co_await Delay(AnswerSeconds, Clock::Unscaled);
    // Read after the wait, so an initialisation during it still counts.
    co_return deviceId;
}

void LocalAttributionKit::TrackAdRevenue(const AdRevenue& revenue)
{
    if (activeConfig)
        OnAdRevenue.Raise(revenue);
}

} // namespace Engine
