#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Which way the flat side of a line turns.
enum class LineFacing {
    Camera,
    /// Lying flat, as if painted on the ground.
    Ground,
    /// Along its object's z axis: the line lies in the object's xy plane.
    LocalZ,
};

/// Draws a band through a list of points, unlit and blended unless given another material.
class LineRenderer : public Renderer {
public:
    LineRenderer() : Renderer(Materials::DefaultTransparent()) {}

    void SetWidth(float width) { startWidth = endWidth = width; }
    void SetColor(Color color) { startColor = endColor = color; }
    /// Makes it a closed circle about the local origin, lying on the ground.
    void SetCircle(float radius, int segments = 48);

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

    std::vector<Vec3> points;
    /// Whether the points are in the world rather than local to the object. Widths are always in the world.
    bool worldSpace = false;
    /// Joins the last point to the first.
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor;
    Color endColor;
    LineFacing facing = LineFacing::Camera;
    /// The line is dashed when both are above 0.
    float dashLength = 0;
    float gapLength = 0;

private:
    Vec3 WorldPoint(Vec3 point) const;
    Vec3 FacingAt(Vec3 point, Vec3 eye) const;

    Mesh mesh;
};

} // namespace Engine
