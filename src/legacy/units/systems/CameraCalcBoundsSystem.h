#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {
class Camera;
}

namespace Content::Scripts::Systems {

/// Works out each frame the rectangle of ground (y = 0) that the main camera sees, for the tests of what is in view;
/// stores itself in its slot when created.
class CameraCalcBoundsSystem final : public Engine::Component {
public:
    Engine::Vec3 MinBounds() const { return minBounds; }
    Engine::Vec3 MaxBounds() const { return maxBounds; }

    /// True when the box of half-size `size` around `position` overlaps, on the ground, the seen rectangle grown by 1
    /// on each side: true for a box in view, despite the name, which its callers rely on.
    bool IsBoxOutsideCameraBounds(Engine::Vec3 position, Engine::Vec3 size) const;

    /// The corners of the view on the ground; a corner ray parallel to the ground gives its own origin, and one that
    /// meets the ground behind the camera is taken as it is.
    static void SeenRectangle(const Engine::Camera& camera, Engine::Vec3& min, Engine::Vec3& max);

private:
    void OnCreate() override;
    void OnUpdate() override;

    Engine::Vec3 minBounds{};
    Engine::Vec3 maxBounds{};
    Engine::Ref<Engine::Camera> mainCamera;
};

} // namespace Content::Scripts::Systems
