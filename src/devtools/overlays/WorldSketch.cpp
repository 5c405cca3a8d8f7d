/*
 * Builds rings and rectangles out of single debug lines. They all pass through DrawLine, which
 * adds the ground lift once, so callers and the other figures give unlifted positions.
 */
#include "devtools/overlays/WorldSketch.h"

#include "engine/render/DebugLines.h"

namespace Vardello::Cheats::WorldSketch {

namespace {
constexpr int CircleSegments = 48;
constexpr Vec3 SecondStrokeOffset{0, 0.015f, 0};
} // namespace

void DrawRing(Vec3 centre, float radius, Color color, Stroke stroke)
{
    if (radius <= TinyRadius)
        return;
    const auto pointAt = [&](int i) {
        // Each step is 7.5 degrees, and i = 48 comes back to the start, which closes the ring.
        const float angle = 2 * Pi * i / CircleSegments;
        return centre + Vec3(std::cos(angle), 0, std::sin(angle)) * radius;
    };
    for (int i = 0; i < CircleSegments; ++i)
        DrawLine(pointAt(i), pointAt(i + 1), color);
    // The second stroke is asked for as Thin, which ends the recursion after one extra ring.
    if (stroke == Stroke::Thick)
        DrawRing(centre + SecondStrokeOffset, radius, color, Stroke::Thin);
}

void DrawLine(Vec3 from, Vec3 to, Color color)
{
    const Vec3 lift = Axis::Up * CircleGroundY;
    DebugLines::Line(from + lift, to + lift, color);
}

void DrawRectangle(Vec3 origin, Quat rotation, float width, float length, Color color)
{
    // Half the width goes to either side but the full length ahead: 2 by 5 spans x from -1 to 1
    // and z from 0 to 5 before rotation.
    const Vec3 side = rotation * Vec3(width / 2, 0, 0), ahead = rotation * Vec3(0, 0, length);
    const Vec3 corners[] = {origin - side, origin + side, origin + side + ahead, origin - side + ahead};
    for (int i = 0; i < 4; ++i)
        DrawLine(corners[i], corners[(i + 1) % 4], color);
}

} // namespace Vardello::Cheats::WorldSketch
