#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <vector>

namespace Engine {

enum class NavPathStatus {
    Complete,
    /// It ends as near to the goal as one can get.
    Partial,
    /// The start or the goal is not near the mesh; there are no corners.
    Invalid,
};

struct NavPath {
    NavPathStatus status = NavPathStatus::Invalid;
    /// From the start to the end, both included.
    std::vector<Vec3> corners;

    float Length() const;
};

/// Queries over the navigation mesh, which a NavMeshSurface bakes. They see every obstacle switched so far.
namespace NavMesh {

/// The nearest point of the mesh, if one lies within the distance.
std::optional<Vec3> Sample(Vec3 point, float maxDistance);
/// Where a straight walk between the points meets the edge of the mesh; nothing when the way is clear.
/// A start that is not near the mesh is blocked at once.
std::optional<Vec3> Raycast(Vec3 from, Vec3 to);
NavPath CalculatePath(Vec3 from, Vec3 to);

} // namespace NavMesh

} // namespace Engine
