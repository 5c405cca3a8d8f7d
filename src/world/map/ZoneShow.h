#pragma once

#include "world/map/MapZone.h"

namespace Vardello::Map {

/// Plays a zone's points one after another. A point that focuses the camera waits for the player to continue, and the
/// task ends once the camera is back. Without the focus window the points only act.
Task<> PlayZoneShow(Ref<MapZone> zone, MapZone::Points points);
/// Shows the zone, or the point that the settings name, through the focus window, which it hides while the camera
/// travels. Nothing without the window.
Task<> FocusZoneCamera(Ref<MapZone> zone, FocusSettings settings);

} // namespace Vardello::Map
