#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// A warning painted on the ground: a rimmed region that fills outwards from its start as fill runs from 0 to 1. It
/// shows while it is enabled.
class GroundTelegraph : public Renderer {
public:
    enum class Shape {
        /// A rectangle that starts at the object and runs forward.
        Line,
        /// A sector about the forward axis.
        Arc,
        Circle,
    };

    explicit GroundTelegraph(Shape shape = Shape::Circle);

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

    Shape shape;
    float fill = 0;
    /// Where the region starts, in its object's x and z.
    Vec2 offset;
    /// Degrees clockwise, seen from above, from its object's forward axis to the way that a line or an arc runs.
    float facing = 0;
    /// Of a line.
    float width = 1;
    float length = 3;
    /// Of an arc or a circle.
    float radius = 2;
    /// The whole opening of an arc, in degrees.
    float angle = 90;
    Color color = Color::Hex(0xFF3B30);

private:
    /// The region's own space within its object's.
    Mat4 LocalToWorld() const;
    /// The point that lies a share of the way across the region (0 to 1) at a distance from its start.
    Vec3 PointAt(float across, float distance) const;
    float Reach() const { return shape == Shape::Line ? length : radius; }
    float Opening() const { return shape == Shape::Circle ? 360 : Clamp(angle, 0.f, 360.f); }
    int Segments() const;
    void AddBand(float from, float to, Color fromColor, Color toColor);
    void AddRim();

    Mesh mesh;
};

} // namespace Engine
