#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Utils {

namespace NavMeshLos {

/// True when the straight line between the points crosses no edge of the navigation mesh.
bool HasLineOfSight(Vec3 from, Vec3 to);

} // namespace NavMeshLos

/// Random points on the navigation mesh. When no attempt finds the mesh within sampleRadius, each gives the mesh point
/// nearest the centre, or failing that the centre. A negative sampleRadius stands for the shape's own inner radius.
namespace NavMeshSamplingUtils {

Vec3 RandomPointInCircleOnNavMesh(Vec3 center, float radius, int maxAttempts = 12, float sampleRadius = -1);
/// size.x spans world x, and size.y world z.
Vec3 RandomPointInRectangleOnNavMesh(Vec3 center, Vec2 size, int maxAttempts = 12, float sampleRadius = -1);

} // namespace NavMeshSamplingUtils

namespace NavMeshUtils {

/// The farthest that a point is snapped to the mesh.
inline constexpr float NAVMESH_CHECK_RADIUS = 2;

/// True when a complete path leads from where the unit stands to the point, once snapped.
bool IsPointReachable(const Component& unit, Vec3 point);
/// On failure snapped is the origin.
bool TryClampToNavMesh(Vec3 origin, Vec3& snapped);

} // namespace NavMeshUtils

} // namespace Vardello::Utils

namespace Vardello {
namespace NavMeshLos = Utils::NavMeshLos;
namespace NavMeshSamplingUtils = Utils::NavMeshSamplingUtils;
namespace NavMeshUtils = Utils::NavMeshUtils;
} // namespace Vardello
