/*
 * Stateless geometry on the ground plane, shared by the systems that decide what units see and
 * which units are shown.
 */
#include "legacy/units/systems/UnitSight.h"

#include "engine/physics/Physics.h"

#include <cmath>

namespace Content::Scripts::Systems {

bool IsBoxBoxIntersectXZ(Engine::Vec3 posA, Engine::Vec3 extendA, Engine::Vec3 posB, Engine::Vec3 extendB)
{
    // The comparison is strict, so boxes that only touch do not overlap: half-sizes of 20 and 5
    // meet below a distance of 25.
    return std::abs(posA.z - posB.z) < extendA.z + extendB.z && std::abs(posA.x - posB.x) < extendA.x + extendB.x;
}

bool IsTargetVisible(Engine::Vec3 selfPosition, Engine::Vec3 targetPosition, Engine::LayerMask visibilityMask)
{
    const Engine::Vec3 offset(targetPosition.x - selfPosition.x, 0, targetPosition.z - selfPosition.z);
    const float length = glm::length(offset);
    // Two points on the same spot give no direction to divide by, so they count as seeing each
    // other.
    if (length <= 1e-5f)
        return true;
    return !Engine::Physics::Raycast(selfPosition, offset / length, length, visibilityMask);
}

} // namespace Content::Scripts::Systems
