/*
 * Sends a ray through each corner of the main camera's view every frame, finds where it meets the
 * plane y = 0 and keeps the box around the four points for IsBoxInView to test against.
 */
#include "world/systems/CameraCalcBoundsSystem.h"

#include "engine/render/Camera.h"

#include <cmath>
#include <limits>

namespace Vardello::Systems {

namespace {

/// Where the ray's line meets the ground, be that behind the camera.
Vec3 GroundPoint(const Ray& ray)
{
    // From a height of 10 with a direction y of -0.5, the ground is 20 along the ray. A level ray
    // never meets it, so its origin stands in and avoids a division by zero.
    return ray.direction.y == 0 ? ray.origin : ray.PointAt(-ray.origin.y / ray.direction.y);
}

} // namespace

void CameraCalcBoundsSystem::OnCreate()
{
    Service<CameraCalcBoundsSystem>::Set(this);
}

void CameraCalcBoundsSystem::OnUpdate()
{
    const Camera* camera = Camera::Main();
    // Without a main camera the last bounds stay in force.
    if (!camera)
        return;
    // The box starts inside out, so that the first corner sets both bounds.
    minBounds = Vec3(std::numeric_limits<float>::max());
    maxBounds = -minBounds;
    for (const Vec2& corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        const Vec3 point = GroundPoint(camera->ViewportPointToRay(corner));
        minBounds = glm::min(minBounds, point);
        maxBounds = glm::max(maxBounds, point);
    }
}

bool CameraCalcBoundsSystem::IsBoxInView(Vec3 position, Vec3 size, float margin) const
{
    const Vec3 offset = glm::abs((minBounds + maxBounds) / 2.f - position);
    // Two boxes overlap when their centres are closer than their half-extents together. A patch 20
    // wide, a size of 2 and a margin of 1 reach 10 + 2 + 1 = 13 along x.
    const Vec3 reach = (maxBounds - minBounds) / 2.f + size + margin;
    return offset.x < reach.x && offset.z < reach.z;
}

} // namespace Vardello::Systems
