#include "engine/render/Ribbon.h"

#include <algorithm>

namespace Engine {

namespace {

/// A corner may stand out at most this many half widths.
constexpr float MitreLimit = 2;

/// From the middle of the band to its edge, for a half width of 1.
Vec3 SideAt(Vec3 before, const RibbonPoint& point, Vec3 after)
{
    const Vec3 arriving = Normalized(glm::cross(point.facing, Normalized(point.position - before)));
    const Vec3 leaving = Normalized(glm::cross(point.facing, Normalized(after - point.position)));
    const Vec3 side = Normalized(arriving + leaving);
    return side / std::max({glm::dot(side, arriving), glm::dot(side, leaving), 1 / MitreLimit});
}

} // namespace

void AddRibbon(Mesh& mesh, std::span<const RibbonPoint> points, bool closed)
{
    if (points.size() < 2)
        return;
    const std::size_t last = points.size() - 1;
    for (std::size_t i = 0; i <= last; ++i) {
        const RibbonPoint& point = points[i];
        const Vec3 before = points[i > 0 ? i - 1 : closed ? last - 1 : 0].position;
        const Vec3 after = points[i < last ? i + 1 : closed ? 1 : last].position;
        const Vec3 side = SideAt(before, point, after) * (point.width / 2);
        const Mesh::Index left = mesh.AddVertex(point.position - side, point.color, {point.along, 0});
        const Mesh::Index right = mesh.AddVertex(point.position + side, point.color, {point.along, 1});
        if (i > 0)
            mesh.AddQuad(left - 2, left, right, right - 2);
    }
}

} // namespace Engine
