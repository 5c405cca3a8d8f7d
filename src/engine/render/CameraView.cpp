#include "engine/render/CameraView.h"

#include <algorithm>

namespace Engine {

Frustum::Frustum(const Mat4& viewProjection)
{
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        planes[2 * axis] = rows[3] + rows[axis];
        planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Intersects(const Bounds& box) const
{
    return std::ranges::all_of(planes, [&](const Vec4& plane) {
        const Vec3 normal(plane);
        return glm::dot(normal, box.center) + plane.w + glm::dot(glm::abs(normal), box.extents) >= 0;
    });
}

Vec4 CameraView::Eye() const
{
    // A perspective projection turns depth into w, and an orthographic one keeps w at 1.
    const bool orthographic = projection[2][3] == 0;
    return orthographic ? Vec4(-forward, 0) : Vec4(position, 1);
}

} // namespace Engine
