#include "prototype/SimulatorHelper.h"

#include <cmath>

namespace Vardello::Prototype::SimulatorHelper {

float DistanceXZ(Engine::Vec3 a, Engine::Vec3 b)
{
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

bool InRangeXZ(Engine::Vec3 a, Engine::Vec3 b, float radius)
{
    return DistanceXZ(a, b) <= radius;
}

} // namespace Vardello::Prototype::SimulatorHelper
