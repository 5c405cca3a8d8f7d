/*
 * Listens to every gate and acts when the player passes into a location other than the current
 * one. The player's value is changed first, then the event is raised, and last the notice is
 * queued if a notice service exists.
 */
#include "world/systems/LocationNotificationSystem.h"

#include "combat/units/PlayerController.h"
#include "world/map/LocationGateTrigger.h"
#include "world/map/LocationZone.h"

namespace Vardello::Systems {

Event<Map::LocationZone&>& LocationNotificationSystem::OnLocationChanged()
{
    return Global<Event<Map::LocationZone&>, LocationNotificationSystem>();
}

void LocationNotificationSystem::OnStart()
{
    Map::LocationGateTrigger::OnAnyPlayerEntered().Subscribe(*this, &LocationNotificationSystem::HandleGateEntered);
}

void LocationNotificationSystem::HandleGateEntered(const Map::LocationGateTrigger& gate)
{
    PlayerController* player = Service<PlayerController>::Get();
    Map::LocationZone* zone = Map::LocationZonesCache::Instance().Get(gate.locationKey);
    // Passing another gate of the same location gives no second notice. A key without a registered
    // zone leaves the location as it was.
    if (!player || !zone || player->currentLocation->Value() == gate.locationKey)
        return;
    player->currentLocation->SetValue(gate.locationKey);
    OnLocationChanged().Raise(*zone);
    if (ILocationNotices* notices = Service<ILocationNotices>::Get())
        notices->EnqueueArrival(*zone);
}

} // namespace Vardello::Systems
