#pragma once

#include "engine/core/Geometry.h"

#include <array>

namespace Engine {

/// The space that a camera sees.
class Frustum {
public:
    Frustum() = default;
    explicit Frustum(const Mat4& viewProjection);

    /// False only for a box that is certainly out of view.
    bool Intersects(const Bounds& box) const;

private:
    /// Each faces inwards.
    std::array<Vec4, 6> planes;
};

/// A camera at one moment, as drawing code needs it.
struct CameraView {
    Vec3 position;
    Vec3 right = Axis::Right;
    Vec3 up = Axis::Up;
    Vec3 forward = Axis::Forward;
    Mat4 projection{0};
    Mat4 viewProjection{1};
    Frustum frustum;
    Vec2i pixelSize;

    /// Where it looks from as a point, or for an orthographic view the direction back towards it with w = 0.
    Vec4 Eye() const;
};

} // namespace Engine
