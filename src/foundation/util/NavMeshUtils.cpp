/*
 * Answers questions of sight, reach and random placement by querying the navigation mesh. Both
 * random pickers share one retry loop and differ in how they draw an offset and in their default
 * sample radius; reachability first snaps its goal through TryClampToNavMesh.
 */
#include "foundation/util/NavMeshUtils.h"

#include "engine/core/Random.h"
#include "engine/navigation/NavMesh.h"

namespace Vardello::Utils {

namespace {

/// drawOffset gives a level offset from the centre that reaches no further than outerRadius along an axis.
template <class DrawOffset>
Vec3 RandomPointOnNavMesh(Vec3 center, float outerRadius, int maxAttempts, float sampleRadius, DrawOffset drawOffset)
{
    for (int attempt = 0; attempt < maxAttempts; ++attempt) {
        const Vec2 offset = drawOffset();
        if (const auto point = NavMesh::Sample(center + Vec3(offset.x, 0, offset.y), sampleRadius))
            return *point;
    }
    // With outerRadius 5 and sampleRadius 2 this searches 7 around the centre. It is the only
    // search when maxAttempts is 0 or less.
    return NavMesh::Sample(center, outerRadius + sampleRadius).value_or(center);
}

} // namespace

bool NavMeshLos::HasLineOfSight(Vec3 from, Vec3 to)
{
    return !NavMesh::Raycast(from, to);
}

Vec3 NavMeshSamplingUtils::RandomPointInCircleOnNavMesh(Vec3 center, float radius, int maxAttempts, float sampleRadius)
{
    return RandomPointOnNavMesh(center, radius, maxAttempts, sampleRadius < 0 ? radius : sampleRadius,
                                [radius] { return Random().InsideUnitCircle() * radius; });
}

Vec3 NavMeshSamplingUtils::RandomPointInRectangleOnNavMesh(Vec3 center, Vec2 size, int maxAttempts, float sampleRadius)
{
    const Vec2 half = size / 2.f;
    // A size of 8 by 4 gives half extents 4 and 2, so inner is 2 and outer 4.
    const auto [inner, outer] = std::minmax(half.x, half.y);
    return RandomPointOnNavMesh(center, outer, maxAttempts, sampleRadius < 0 ? inner : sampleRadius, [half] {
        // Drawn in its own statement because two draws as arguments of one call would have no
        // fixed order.
        const float x = Random().Range(-half.x, half.x);
        return Vec2(x, Random().Range(-half.y, half.y));
    });
}

bool NavMeshUtils::IsPointReachable(const Component& unit, Vec3 point)
{
    Vec3 goal;
    return TryClampToNavMesh(point, goal) &&
           NavMesh::CalculatePath(unit.Object().Position(), goal).status == NavPathStatus::Complete;
}

bool NavMeshUtils::TryClampToNavMesh(Vec3 origin, Vec3& snapped)
{
    const std::optional<Vec3> point = NavMesh::Sample(origin, NAVMESH_CHECK_RADIUS);
    snapped = point.value_or(origin);
    return point.has_value();
}

} // namespace Vardello::Utils
