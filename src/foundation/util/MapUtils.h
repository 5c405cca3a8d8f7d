#pragma once

#include "engine/core/Geometry.h"

namespace Vardello::Utils::MapUtils {

/// Where a position lies in the rectangle, each axis clamped to [0, 1]; 0.5 on an axis without extent.
Engine::Vec2 WorldToMapNormalized(const Engine::Rect& worldRect, Engine::Vec2 position);

} // namespace Vardello::Utils::MapUtils

namespace Vardello {
namespace MapUtils = Utils::MapUtils;
}
