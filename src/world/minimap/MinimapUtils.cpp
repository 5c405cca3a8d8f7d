/*
 * Carries a position's share of the world bounds over to the map: x 25 in bounds from 0 to 100
 * lands at 50 on a map from 0 to 200.
 */
#include "world/minimap/MinimapUtils.h"

namespace Vardello::Minimap::MinimapUtils {

Vec2 WorldToMap(const Rect& worldBounds, const Rect& mapRect, Vec3 worldPosition)
{
    const Vec2 offset = Vec2(worldPosition.x, worldPosition.z) - worldBounds.Min();
    return mapRect.Min() + mapRect.Size() * offset / worldBounds.Size();
}

} // namespace Vardello::Minimap::MinimapUtils
