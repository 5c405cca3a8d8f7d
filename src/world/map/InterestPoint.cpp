/*
 * Supplies the default camera focus by passing the point's own settings to FocusZoneCamera.
 */
#include "world/map/InterestPoint.h"

#include "world/map/ZoneShow.h"

namespace Vardello::Map {

Task<> InterestPoint::StartFocus(Ref<MapZone> zone)
{
    return FocusZoneCamera(std::move(zone), focusSettings);
}

} // namespace Vardello::Map
