/*
 * Keeps the zone in the location cache from start to destruction, under a locationKey that must
 * not change meanwhile.
 */
#include "world/map/LocationZone.h"

namespace Vardello::Map {

void LocationZone::OnStart()
{
    LocationZonesCache::Instance().Register(locationKey, this);
}

void LocationZone::OnDestroy()
{
    LocationZonesCache::Instance().Unregister(locationKey, this);
}

} // namespace Vardello::Map
