/*
 * Projects the four corners of the main camera's view onto the ground and keeps the rectangle
 * around them, against which boxes are then tested.
 */
#include "legacy/units/systems/CameraCalcBoundsSystem.h"

#include "engine/core/Geometry.h"
#include "engine/render/Camera.h"
#include "foundation/services/LegacyService.h"

#include <array>
#include <cmath>

namespace Content::Scripts::Systems {

namespace {

Engine::Vec3 OnGround(const Engine::Ray& ray)
{
    const float along = ray.direction.y;
    // A nearly level ray would divide by almost 0 below.
    if (std::abs(along) < 1e-6f)
        return ray.origin;
    // From a height of 10 with a direction y of -0.5, the ground lies 20 along the ray.
    return ray.PointAt(-ray.origin.y / along);
}

} // namespace

void CameraCalcBoundsSystem::OnCreate()
{
    Utils::Service<CameraCalcBoundsSystem>::Set(this);
}

void CameraCalcBoundsSystem::OnUpdate()
{
    if (!mainCamera) {
        // The bounds are first computed on the update after the camera is found.
        mainCamera = Engine::Camera::Main();
        return;
    }
    SeenRectangle(*mainCamera, minBounds, maxBounds);
}

void CameraCalcBoundsSystem::SeenRectangle(const Engine::Camera& camera, Engine::Vec3& min, Engine::Vec3& max)
{
    constexpr std::array<Engine::Vec2, 4> corners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
    // Starting from a real corner keeps the world origin out of the rectangle.
    min = max = OnGround(camera.ViewportPointToRay(corners[0]));
    for (const Engine::Vec2& corner : corners) {
        const Engine::Vec3 point = OnGround(camera.ViewportPointToRay(corner));
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
}

bool CameraCalcBoundsSystem::IsBoxOutsideCameraBounds(Engine::Vec3 position, Engine::Vec3 size) const
{
    const Engine::Vec3 centre = (minBounds + maxBounds) * 0.5f;
    const Engine::Vec3 extent = (maxBounds - minBounds) * 0.5f;
    // Height is ignored. With half-sizes 10 and 1, centres less than 12 apart on an axis pass.
    return std::abs(centre.z - position.z) < size.z + extent.z + 1 &&
           std::abs(centre.x - position.x) < size.x + extent.x + 1;
}

} // namespace Content::Scripts::Systems
