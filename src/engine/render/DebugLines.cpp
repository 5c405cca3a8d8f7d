/*
 * Keeps timed line segments in one global Sketch and turns them into camera-facing ribbons when a
 * camera submits them. Every shape ends up in Line, which stamps an end time; a system in the
 * Input phase drops what has expired. Submit rebuilds the shared mesh for the view of its list.
 */
#include "engine/render/DebugLines.h"

#include "engine/core/Frame.h"
#include "engine/core/Global.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList.h"
#include "engine/render/Ribbon.h"

#include <limits>

namespace Engine::DebugLines {

namespace {

constexpr float PixelsWide = 2;
constexpr int CircleSegments = 32;

struct Segment {
    Vec3 from;
    Vec3 to;
    Color color;
    double endTime = 0;
};

struct Sketch {
    Sketch()
    {
        AddFrameSystem(FramePhase::Input, [this] {
            const double now = Time::PreciseNow(Clock::Unscaled);
            // A line of 0 seconds ends at the moment it was added, so it lasts until the next
            // Input phase and is dropped there.
            std::erase_if(segments, [now](const Segment& segment) { return segment.endTime <= now; });
        });
    }

    std::vector<Segment> segments;
    Mesh mesh;
};

void Ellipse(Vec3 center, Vec3 u, Vec3 v, Color color, float seconds)
{
    const auto pointAt = [&](int i) {
        const float angle = 2 * Pi * i / CircleSegments;
        return center + u * std::cos(angle) + v * std::sin(angle);
    };
    for (int i = 0; i < CircleSegments; ++i)
        Line(pointAt(i), pointAt(i + 1), color, seconds);
}

RibbonPoint EndOf(Vec3 position, Color color, const CameraView& view)
{
    const float clipW = (view.viewProjection * Vec4(position, 1)).w;
    // The world height of one pixel at this depth. With w 10, a projection factor of 2 and 1000
    // pixels it is 2 * 10 / (2 * 1000) = 0.01, so the ribbon is 0.02 wide. An orthographic w is 1
    // everywhere, which gives one width at all depths.
    const float pixel = 2 * std::abs(clipW) / (view.projection[1].y * static_cast<float>(view.pixelSize.y));
    return {position, Normalized(view.position - position), PixelsWide * pixel, color};
}

} // namespace

void Line(Vec3 from, Vec3 to, Color color, float seconds)
{
    Global<Sketch>().segments.push_back({from, to, color, Time::PreciseNow(Clock::Unscaled) + seconds});
}

void Circle(Vec3 center, float radius, Color color, float seconds)
{
    Ellipse(center, Axis::Right * radius, Axis::Forward * radius, color, seconds);
}

void Sphere(Vec3 center, float radius, Color color, float seconds)
{
    Circle(center, radius, color, seconds);
    Ellipse(center, Axis::Right * radius, Axis::Up * radius, color, seconds);
    Ellipse(center, Axis::Forward * radius, Axis::Up * radius, color, seconds);
}

void Box(Vec3 center, Vec3 size, Quat rotation, Color color, float seconds)
{
    // Corners are numbered by a bit for each axis; an edge joins two that differ in one.
    const auto cornerAt = [&](int bits) {
        // Corner 5 has bits 1, 0, 1 for x, y, z and so lies at (0.5, -0.5, 0.5) times the size,
        // before rotation.
        return center + rotation * (size * (Vec3(bits & 1, bits >> 1 & 1, bits >> 2) - 0.5f));
    };
    // Starting only from the end whose bit is clear draws each of the 12 edges once.
    for (int corner = 0; corner < 8; ++corner)
        for (const int axis : {1, 2, 4})
            if (!(corner & axis))
                Line(cornerAt(corner), cornerAt(corner | axis), color, seconds);
}

int Count()
{
    return static_cast<int>(Global<Sketch>().segments.size());
}

void Submit(DrawList& list)
{
    Sketch& sketch = Global<Sketch>();
    // The list keeps a pointer to this mesh, so it lives in the Sketch, and another Submit before
    // the camera has drawn would change it.
    sketch.mesh.Clear();
    for (const Segment& segment : sketch.segments)
        AddRibbon(sketch.mesh, std::array{EndOf(segment.from, segment.color, list.View()),
                                          EndOf(segment.to, segment.color, list.View())});
    const Material onTop{.blend = BlendMode::Transparent, .lit = false, .doubleSided = true, .alwaysOnTop = true};
    list.Add(sketch.mesh, Mat4(1), onTop, std::numeric_limits<int>::max());
}

} // namespace Engine::DebugLines
