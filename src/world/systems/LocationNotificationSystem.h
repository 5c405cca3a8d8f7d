#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Map {
class LocationGateTrigger;
class LocationZone;
} // namespace Vardello::Map

namespace Vardello::Systems {

/// Shows the banner that greets the player in a location.
class ILocationNotices {
public:
    virtual ~ILocationNotices() = default;

    /// The zone holds the banner's title key, its template and the defence to show.
    virtual void EnqueueArrival(const Map::LocationZone& zone) = 0;
};

/// Turns the passing of a gate into a change of the player's saved location, and a notice.
class LocationNotificationSystem : public Component {
public:
    static Event<Map::LocationZone&>& OnLocationChanged();

private:
    void OnStart() override;

    void HandleGateEntered(const Map::LocationGateTrigger& gate);
};

} // namespace Vardello::Systems
