/*
 * Linear mapping between a world rectangle and a map rectangle, without clamping, so a point
 * outside the world lands outside the map.
 */
#include "legacy/ui/world/MapUtils.h"

namespace Content::Scripts::UI::Helpers::New::MapUtils {

float WorldToMapCoord(float worldMin, float worldMax, float mapMin, float mapMax, float coord)
{
    // World 0 to 200 onto map -50 to 50 takes 150 to 100 * 150 / 200 - 50 = 25. The world range
    // must not be empty, as its length is the divisor.
    return (mapMax - mapMin) * (coord - worldMin) / (worldMax - worldMin) + mapMin;
}

Engine::Vec2 WorldToMapPosition(const Engine::Rect& worldRect, const Engine::Rect& mapRect, Engine::Vec2 point)
{
    return {
        WorldToMapCoord(worldRect.x, worldRect.x + worldRect.width, mapRect.x, mapRect.x + mapRect.width, point.x),
        WorldToMapCoord(worldRect.y, worldRect.y + worldRect.height, mapRect.y, mapRect.y + mapRect.height, point.y)};
}

} // namespace Content::Scripts::UI::Helpers::New::MapUtils
