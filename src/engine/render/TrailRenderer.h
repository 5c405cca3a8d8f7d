#pragma once

#include "engine/core/Time.h"
#include "engine/render/Gradient.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Draws a fading band behind its moving object, facing the camera. Disabling it clears it.
class TrailRenderer : public Renderer {
public:
    TrailRenderer() : Renderer(Materials::DefaultTransparent()) {}

    /// Forgets the way so far: call it after a teleport.
    void Clear() { points.clear(); }
    int PointCount() const { return static_cast<int>(points.size()); }

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;
    /// For the frame loop: drops old points and lays a new one.
    void Advance();

    bool emitting = true;
    /// How long a point lasts.
    float lifetime = 0.25f;
    /// At the object, and at the tail.
    float startWidth = 0.2f;
    float endWidth = 0;
    /// From the object (0) to the tail (1).
    Gradient color = Gradient::FadeOut();
    /// How far the object moves before another point is laid.
    float minDistance = 0.05f;
    Clock clock = Clock::Scaled;

private:
    struct Point {
        Vec3 position;
        float age = 0;
    };

    void OnEnable() override;
    void OnDisable() override;

    /// Oldest first.
    std::vector<Point> points;
    Mesh mesh;
};

} // namespace Engine
