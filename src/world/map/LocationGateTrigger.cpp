/*
 * Turns a player's entry into a map zone change and an announcement to the listeners of all gates.
 */
#include "world/map/LocationGateTrigger.h"

#include "combat/units/OptionalKey.h"
#include "combat/units/PlayerController.h"
#include "world/map/MapZone.h"

namespace Vardello::Map {

Event<LocationGateTrigger&>& LocationGateTrigger::OnAnyPlayerEntered()
{
    return Global<Event<LocationGateTrigger&>>();
}

void LocationGateTrigger::OnPlayerEnter(PlayerController& player)
{
    if (!IsKeySet(locationKey))
        return;
    // A zone key that is not registered is skipped, but the location is still announced.
    if (IsKeySet(mapZoneKey) && MapZonesCache::Instance().Contains(mapZoneKey))
        player.currentMapZone->SetValue(mapZoneKey);
    OnAnyPlayerEntered().Raise(*this);
}

} // namespace Vardello::Map
