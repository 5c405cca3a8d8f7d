/*
 * Measures ground distance through the engine's function; a point exactly on the radius counts as
 * in range.
 */
#include "prototype/SimulatorHelper.h"

namespace Vardello::Prototype::SimulatorHelper {

float DistanceXZ(Engine::Vec3 a, Engine::Vec3 b)
{
    return Engine::DistanceXZ(a, b);
}

bool InRangeXZ(Engine::Vec3 a, Engine::Vec3 b, float radius)
{
    return DistanceXZ(a, b) <= radius;
}

} // namespace Vardello::Prototype::SimulatorHelper
