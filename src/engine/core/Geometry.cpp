/*
 * Overlap, growth and transformation of boxes, and the meeting of a ray with a plane.
 */
#include "engine/core/Geometry.h"

#include <cmath>

namespace Engine {

// Strict comparisons: rectangles that only share an edge do not overlap, whereas touching Bounds
// do intersect.
bool Rect::Overlaps(const Rect& other) const
{
    return glm::all(glm::lessThan(Min(), other.Max())) && glm::all(glm::lessThan(other.Min(), Max()));
}

bool Bounds::Contains(Vec3 point) const
{
    return glm::all(glm::lessThanEqual(glm::abs(point - center), extents));
}

bool Bounds::Intersects(const Bounds& other) const
{
    // Growing this box by the other's extents reduces the test to a point: on one axis, extents 1
    // and 2 meet up to 3 apart.
    return Bounds{center, extents + other.extents}.Contains(other.center);
}

void Bounds::Encapsulate(Vec3 point)
{
    Encapsulate(Bounds{point, {}});
}

void Bounds::Encapsulate(const Bounds& other)
{
    *this = FromMinMax(glm::min(Min(), other.Min()), glm::max(Max(), other.Max()));
}

Bounds Bounds::Transformed(const Mat4& matrix) const
{
    // Absolute columns add up the furthest reach on each axis, whatever the signs of a rotation.
    // The result's w is dropped, so the matrix must be affine.
    const Vec4 reach =
        glm::abs(matrix[0]) * extents.x + glm::abs(matrix[1]) * extents.y + glm::abs(matrix[2]) * extents.z;
    return {Vec3(matrix * Vec4(center, 1)), Vec3(reach)};
}

std::optional<float> Ray::DistanceToPlane(Vec3 planePoint, Vec3 planeNormal) const
{
    const float approach = glm::dot(direction, planeNormal);
    if (std::abs(approach) < 1e-7f)
        return std::nullopt;
    // From 10 above a floor, looking straight down: -10 / -1 = 10. A negative result lies behind
    // the origin.
    const float distance = glm::dot(planePoint - origin, planeNormal) / approach;
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

} // namespace Engine
