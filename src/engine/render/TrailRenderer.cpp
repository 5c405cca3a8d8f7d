/*
 * Records where the object has been and turns it into a ribbon for each view. Advance runs in the
 * Effects phase while the component is enabled, and ages, drops and lays points; Submit leaves
 * them alone and rebuilds the mesh, because the band must face whichever camera is drawing.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Ribbon.h"
#include "engine/render/Roster.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void TrailRenderer::Advance()
{
    const float dt = Time::Delta(clock);
    for (Point& point : points)
        point.age += dt;
    std::erase_if(points, [this](const Point& point) { return point.age >= lifetime; });

    if (!emitting)
        return;
    const Vec3 position = Object().Position();
    if (points.empty() || Distance(points.back().position, position) > minDistance)
        points.push_back({position});
}

Bounds TrailRenderer::WorldBounds() const
{
    Bounds bounds{Object().Position(), {}};
    for (const Point& point : points)
        bounds.Encapsulate(point.position);
    bounds.extents += std::max(startWidth, endWidth);
    return bounds;
}

void TrailRenderer::Submit(DrawList& list)
{
    if (points.empty())
        return;
    // A young trail tapers to its tail as well, instead of ending in a square edge.
    const float oldest = std::max(points.front().age, 1e-4f);
    std::vector<RibbonPoint> ribbon;
    const auto add = [&](const Point& point) {
        // If the oldest point is 0.1 seconds old, one of 0.05 gets t = 0.5 and, with the default
        // widths, is 0.1 wide. The floor under oldest avoids dividing 0 by 0 when the points are
        // brand new.
        const float t = point.age / oldest;
        ribbon.push_back({point.position, Normalized(list.View().position - point.position),
                          Lerp(startWidth, endWidth, t), color.Evaluate(t), t});
    };
    std::ranges::for_each(points, add);
    // Between laid points the object may be up to minDistance ahead, so a passing point of age 0
    // keeps the band attached to it.
    if (emitting && points.back().position != Object().Position())
        add({Object().Position()});

    mesh.Clear();
    AddRibbon(mesh, ribbon);
    list.Add(*this, mesh);
}

void TrailRenderer::OnEnable()
{
    Renderer::OnEnable();
    Roster<TrailRenderer>::JoinAdvancing(*this, FramePhase::Effects);
}

void TrailRenderer::OnDisable()
{
    Renderer::OnDisable();
    Roster<TrailRenderer>::Leave(*this);
    Clear();
}

} // namespace Engine
