#pragma once

#include "world/systems/PlayerTrigger.h"

namespace Vardello::Map {

class MapZone;

/// A volume at a closed zone's border that tells the player what opens it.
class ZoneLockHintTrigger : public Systems::PlayerTrigger {
public:
    Ref<MapZone> zone;
    std::string messageKey = "ZONE_NEED_BOSS";
    /// From the centre of the volume to the popup.
    Vec3 worldOffset{0, 6, 2};

private:
    void OnCreate() override;
    void OnDisable() override { Detach(); }
    void OnPlayerEnter(PlayerController& player) override;
    void OnPlayerExit(PlayerController&) override { Detach(); }

    void Detach();

    bool isShowing = false;
};

} // namespace Vardello::Map
