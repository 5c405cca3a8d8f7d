/*
 * Turns a world position into its clamped share of a rectangle.
 */
#include "foundation/util/MapUtils.h"

namespace Vardello::Utils::MapUtils {

Engine::Vec2 WorldToMapNormalized(const Engine::Rect& worldRect, Engine::Vec2 position)
{
    // From 10 with extent 40, position 30 gives 20 / 40 = 0.5, and 60 is clamped to 1.
    const auto share = [](float offset, float extent) { return extent > 0 ? Engine::Clamp01(offset / extent) : 0.5f; };
    return {share(position.x - worldRect.x, worldRect.width), share(position.y - worldRect.y, worldRect.height)};
}

} // namespace Vardello::Utils::MapUtils
