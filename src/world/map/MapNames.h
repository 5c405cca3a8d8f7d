#pragma once

#include "foundation/services/Consts.h"

namespace Vardello::Map {

/// The keys of the map zones.
struct MapZoneNames : Consts<MapZoneNames> {
    VARDELLO_KEY(NONE);
    VARDELLO_KEY(TEST_ZONE_01, "test_zone_01");
    VARDELLO_KEY(ZONE_1, "zone1");
    VARDELLO_KEY(ZONE_2, "zone2");
    VARDELLO_KEY(ZONE_3, "zone3");
    VARDELLO_KEY(ZONE_4, "zone4");
    VARDELLO_KEY(TOWER_SUMMIT, "tower_summit");
    // These have no barrier: a quest step opens one to bring on the enemies that belong to it.
    VARDELLO_KEY(HOME_RAID, "home_raid");
    VARDELLO_KEY(LAB_VAULT, "lab_vault");
    VARDELLO_KEY(PIT_DUEL, "pit_duel");
    VARDELLO_KEY(CHAMPIONS, "champions");
    VARDELLO_KEY(GENERATORS, "generators");
    VARDELLO_KEY(STANDS, "stands");
    VARDELLO_KEY(FINAL_RING, "final_ring");
};

/// The keys of the locations.
struct LocationZoneNames : Consts<LocationZoneNames> {
    VARDELLO_KEY(NONE);
    VARDELLO_KEY(HOME, "HOME_LOCATION");
    VARDELLO_KEY(TEST, "TEST_LOCATION");
    VARDELLO_KEY(ZONE_1);
    VARDELLO_KEY(ZONE_2);
    VARDELLO_KEY(ZONE_3);
    VARDELLO_KEY(ZONE_4);
};

} // namespace Vardello::Map
