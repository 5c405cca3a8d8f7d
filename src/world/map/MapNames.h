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
