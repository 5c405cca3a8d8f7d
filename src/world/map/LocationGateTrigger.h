#pragma once

#include "world/systems/PlayerTrigger.h"

namespace Vardello::Map {

/// A volume between two areas; passing it sets the player's map zone and announces the location.
class LocationGateTrigger : public Systems::PlayerTrigger {
public:
    std::string locationKey;
    /// Empty or "NONE" leaves the player's map zone alone.
    std::string mapZoneKey;

    /// Shared by all gates.
    static Event<LocationGateTrigger&>& OnAnyPlayerEntered();

private:
    void OnPlayerEnter(PlayerController& player) override;
};

} // namespace Vardello::Map
