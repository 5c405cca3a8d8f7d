#pragma once

#include "engine/core/Geometry.h"
#include "foundation/Prelude.h"

namespace Vardello::Minimap::MinimapUtils {

/// Maps the ground plane (x, z) of the world bounds, which must not be empty, onto the map's rectangle; not clamped.
Vec2 WorldToMap(const Rect& worldBounds, const Rect& mapRect, Vec3 worldPosition);

} // namespace Vardello::Minimap::MinimapUtils
