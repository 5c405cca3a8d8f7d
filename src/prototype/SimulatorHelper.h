#pragma once

#include "engine/core/Math.h"

/// Distances on the ground, ignoring height.
namespace Vardello::Prototype::SimulatorHelper {

/// The distance between the points' x and z.
float DistanceXZ(Engine::Vec3 a, Engine::Vec3 b);
/// Whether DistanceXZ is at most the radius.
bool InRangeXZ(Engine::Vec3 a, Engine::Vec3 b, float radius);

} // namespace Vardello::Prototype::SimulatorHelper
