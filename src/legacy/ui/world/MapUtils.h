#pragma once

#include "engine/core/Geometry.h"

namespace Content::Scripts::UI::Helpers::New::MapUtils {

/// The coordinate's place in the world range, carried over to the map range.
float WorldToMapCoord(float worldMin, float worldMax, float mapMin, float mapMax, float coord);
/// A point of the world rectangle to the same place in the map rectangle, axis by axis.
Engine::Vec2 WorldToMapPosition(const Engine::Rect& worldRect, const Engine::Rect& mapRect, Engine::Vec2 point);

} // namespace Content::Scripts::UI::Helpers::New::MapUtils
