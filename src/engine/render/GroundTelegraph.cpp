/*
 * Draws a flat ground marker whose mesh is rebuilt on each submission. Submit stacks three colour
 * bands outward from the start and then adds a rim. Bands and rim take their corners from PointAt,
 * which turns a share across and a distance into a local point, so their edges meet for each
 * shape.
 */
#include "engine/render/GroundTelegraph.h"

#include "engine/render/DrawList.h"
#include "engine/render/Ribbon.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Engine {

namespace {

/// Clear of the ground and of shadows.
constexpr float Lift = 0.04f;
constexpr float RimWidth = 0.08f;
/// The bright edge at the front of the fill.
constexpr float CrestWidth = 0.18f;
constexpr float DegreesPerSegment = 9;

} // namespace

GroundTelegraph::GroundTelegraph(Shape shape) : Renderer(Materials::DefaultTransparent()), shape(shape)
{
    // Over shadows, and under effects.
    sortingOrder = -50;
}

Bounds GroundTelegraph::WorldBounds() const
{
    // A line's far corner lies no further off than length plus half the width. The box is the same
    // in x and z, so it holds whichever way the region faces.
    const float reach = Reach() + RimWidth + (shape == Shape::Line ? width / 2 : 0);
    return Bounds{{}, {reach, Lift, reach}}.Transformed(LocalToWorld());
}

void GroundTelegraph::Submit(DrawList& list)
{
    const float front = Reach() * Clamp01(fill);
    // With a radius of 2 and a fill of 0.5, front is 1 and crest 0.82. Early in the fill crest
    // stops at 0, and AddBand skips the empty band.
    const float crest = std::max(front - CrestWidth, 0.f);
    const Color bright = Lerp(color, Colors::White.WithAlpha(color.a), 0.45f);
    const auto faded = [](Color full, float share) { return full.WithAlpha(full.a * share); };

    mesh.Clear();
    AddBand(0, crest, faded(color, 0.3f), faded(color, 0.62f));
    AddBand(crest, front, faded(color, 0.62f), faded(bright, 0.9f));
    AddBand(front, Reach(), faded(color, 0.16f), faded(color, 0.28f));
    AddRim();
    list.Add(*this, mesh, LocalToWorld());
}

Mat4 GroundTelegraph::LocalToWorld() const
{
    const Mat4 place = glm::translate(Mat4(1), {offset.x, 0, offset.y});
    return Object().LocalToWorld() * glm::rotate(place, facing * DegToRad, Axis::Up);
}

Vec3 GroundTelegraph::PointAt(float across, float distance) const
{
    if (shape == Shape::Line)
        return {(across - 0.5f) * width, Lift, distance};
    // An opening of 90 degrees gives headings from -45 to 45.
    const float heading = (across - 0.5f) * Opening() * DegToRad;
    return {std::sin(heading) * distance, Lift, std::cos(heading) * distance};
}

int GroundTelegraph::Segments() const
{
    // An arc of 90 degrees gets 10 segments. At least one is kept, because AddBand and AddRim
    // divide by the count.
    return shape == Shape::Line ? 1 : std::max(CeilToInt(Opening() / DegreesPerSegment), 1);
}

void GroundTelegraph::AddBand(float from, float to, Color fromColor, Color toColor)
{
    if (to <= from)
        return;
    const int segments = Segments();
    for (int i = 0; i <= segments; ++i) {
        const float across = static_cast<float>(i) / segments;
        const Mesh::Index inner = mesh.AddVertex(PointAt(across, from), fromColor);
        const Mesh::Index outer = mesh.AddVertex(PointAt(across, to), toColor);
        // Each step adds an inner and an outer vertex, so the previous pair lies two indices back.
        if (i > 0)
            mesh.AddQuad(inner - 2, outer - 2, outer, inner);
    }
}

void GroundTelegraph::AddRim()
{
    std::vector<RibbonPoint> rim;
    const auto add = [&](float across, float distance) {
        rim.push_back({PointAt(across, distance), Axis::Up, RimWidth, color});
    };
    const int segments = Segments();
    for (int i = 0; i <= segments; ++i)
        add(static_cast<float>(i) / segments, Reach());
    if (shape == Shape::Line)
        add(1, 0);
    // A full circle already ends where it began. The other outlines go back through the start and
    // repeat their first point.
    if (shape == Shape::Line || Opening() < 360) {
        add(0, 0);
        add(0, Reach());
    }
    AddRibbon(mesh, rim, true);
}

} // namespace Engine
