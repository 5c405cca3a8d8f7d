/*
 * Turns points into ribbon geometry anew on each submission. Submit carries the points into world
 * space, measures them along a Path, and cuts from it either one piece or a row of dashes. The
 * ribbon is in world space by then, so the mesh is listed without a matrix.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Ribbon.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Engine {

namespace {

/// A way through points that can be cut at any distance from its start.
class Path {
public:
    void Add(Vec3 point)
    {
        // The distance is stored before the point, while points.back() is still the previous one.
        distances.push_back(points.empty() ? 0 : Length() + Distance(points.back(), point));
        points.push_back(point);
    }

    float Length() const { return distances.back(); }

    Vec3 PointAt(float distance) const
    {
        // Needs two points or more. Leaving the first and last entries out of the search keeps
        // next between 1 and the last index. With distances 0, 3 and 5, a distance of 4 finds next
        // = 2, halfway along the second stretch.
        const std::size_t next =
            std::lower_bound(distances.begin() + 1, distances.end() - 1, distance) - distances.begin();
        return Lerp(points[next - 1], points[next], InverseLerp(distances[next - 1], distances[next], distance));
    }

    /// The two distances, and those of the corners between them.
    std::vector<float> Stops(float from, float to) const
    {
        std::vector<float> stops{from};
        // The strict comparisons leave out corners that coincide with the start, the end or one
        // another.
        for (const float corner : distances)
            if (corner > stops.back() && corner < to)
                stops.push_back(corner);
        stops.push_back(to);
        return stops;
    }

private:
    std::vector<Vec3> points;
    std::vector<float> distances;
};

} // namespace

void LineRenderer::SetCircle(float radius, int segments)
{
    points.clear();
    // The last point stops one step short of the first, and loop draws the closing side.
    for (int i = 0; i < segments; ++i) {
        const float angle = 2 * Pi * i / segments;
        points.emplace_back(std::cos(angle) * radius, 0, std::sin(angle) * radius);
    }
    loop = true;
    worldSpace = false;
    facing = LineFacing::Ground;
}

Vec3 LineRenderer::WorldPoint(Vec3 point) const
{
    return worldSpace ? point : Object().TransformPoint(point);
}

Vec3 LineRenderer::FacingAt(Vec3 point, Vec3 eye) const
{
    if (facing == LineFacing::Camera)
        return Normalized(eye - point);
    return facing == LineFacing::Ground ? Axis::Up : Object().Forward();
}

Bounds LineRenderer::WorldBounds() const
{
    Bounds bounds{points.empty() ? Vec3() : points.front(), {}};
    for (const Vec3& point : points)
        bounds.Encapsulate(point);
    if (!worldSpace)
        bounds = bounds.Transformed(Object().LocalToWorld());
    // Widths are in world units, so they are added after the transform and escape the object's
    // scale.
    bounds.extents += std::max(startWidth, endWidth);
    return bounds;
}

void LineRenderer::Submit(DrawList& list)
{
    if (points.size() < 2)
        return;
    Path path;
    for (const Vec3& point : points)
        path.Add(WorldPoint(point));
    if (loop)
        path.Add(WorldPoint(points.front()));

    const auto addPiece = [&](float from, float to, bool closed) {
        std::vector<RibbonPoint> ribbon;
        for (const float distance : path.Stops(from, to)) {
            const Vec3 position = path.PointAt(distance);
            // Measured over the whole path, so width and colour run on from dash to dash instead
            // of starting again in each.
            const float t = InverseLerp(0, path.Length(), distance);
            ribbon.push_back({position, FacingAt(position, list.View().position), Lerp(startWidth, endWidth, t),
                              Lerp(startColor, endColor, t), t});
        }
        AddRibbon(mesh, ribbon, closed);
    };

    mesh.Clear();
    if (dashLength > 0 && gapLength > 0) {
        // Stretched to a whole number of dashes, so that a loop has no odd one where it closes.
        const int dashes = std::max(RoundToInt(path.Length() / (dashLength + gapLength)), 1);
        // A path of 10 with dashes of 1 and gaps of 0.5 gets 7 periods of about 1.43, each two
        // thirds dash.
        const float period = path.Length() / dashes;
        for (int i = 0; i < dashes; ++i)
            addPiece(i * period, (i + dashLength / (dashLength + gapLength)) * period, false);
    } else {
        addPiece(0, path.Length(), loop);
    }
    list.Add(*this, mesh);
}

} // namespace Engine
