/*
 * Turns a camera's settings and its object's pose into matrices, and maps points between world,
 * viewport and screen. HalfExtentAt is the common base: the projection, the mappings and their
 * inverses take the size of the view from it, so they agree. The screen functions are the viewport
 * ones scaled by PixelSize. Enabled cameras join Roster<Camera>, which Main and All read.
 */
#include "engine/render/Camera.h"

#include "engine/platform/Screen.h"
#include "engine/render/Roster.h"
#include "engine/render/Texture.h"
#include "engine/render/WorldPainter.h"
#include "engine/scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

#include <array>
#include <limits>

namespace Engine {

Camera* Camera::Main()
{
    Camera* main = nullptr;
    // On equal orders the strict comparison keeps the earlier member, which agrees with the stable
    // sort in All.
    for (Camera* camera : Roster<Camera>::Members())
        if (!camera->target && (!main || camera->order < main->order))
            main = camera;
    return main;
}

std::vector<Camera*> Camera::All()
{
    std::vector<Camera*> cameras = Roster<Camera>::Members();
    // False sorts before true, so a camera with a target comes first whatever its order: (false,
    // 9) precedes (true, 0).
    std::ranges::stable_sort(cameras, {},
                             [](const Camera* camera) { return std::pair(!camera->target, camera->order); });
    return cameras;
}

Vec2i Camera::PixelSize() const
{
    // At least 1 by 1, so that Aspect and ScreenPointToRay never divide by zero.
    return glm::max(target ? target->Size() : Screen::Size(), 1);
}

float Camera::Aspect() const
{
    const Vec2 size(PixelSize());
    return size.x / size.y;
}

Vec2 Camera::HalfExtentAt(float distance) const
{
    // At 60 degrees and distance 10 half the height is 10 * tan(30°), about 5.77. A negative
    // distance makes a perspective extent negative.
    const float half = orthographic ? orthographicSize : distance * std::tan(fieldOfView * DegToRad / 2);
    return {half * Aspect(), half};
}

Mat4 Camera::Projection() const
{
    const Vec2 half = HalfExtentAt(nearPlane);
    return orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane)
                        : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
}

const CameraView& Camera::View() const
{
    const SceneObject& eye = Object();
    const Mat4 projection = Projection();
    // Set on every call, since a resize that keeps the aspect leaves the projection equal and
    // skips the block below.
    view.pixelSize = PixelSize();
    // The lens fields are public and change without notice, so the projection is compared by
    // value. It starts all zero, which makes the first call fill the view.
    if (projection != view.projection || eye.PoseVersion() != viewPoseVersion) {
        viewPoseVersion = eye.PoseVersion();
        view.position = eye.Position();
        view.right = eye.Right();
        view.up = eye.Up();
        view.forward = eye.Forward();
        view.projection = projection;
        view.viewProjection = projection * glm::translate(glm::mat4_cast(glm::inverse(eye.Rotation())), -view.position);
        view.frustum = Frustum(view.viewProjection);
    }
    return view;
}

Vec3 Camera::WorldToViewportPoint(Vec3 point) const
{
    const Vec3 local = Object().InverseTransformDirection(point - Object().Position());
    const Vec2 half = HalfExtentAt(local.z);
    // Zero for a perspective point level with the eye, which has no place on the screen; the
    // centre stands in for a division by zero.
    if (half.y == 0)
        return {0.5f, 0.5f, local.z};
    return {Vec2(local) / half * 0.5f + 0.5f, local.z};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const
{
    return WorldToViewportPoint(point) * Vec3(PixelSize(), 1);
}

Rect Camera::ScreenRectOf(std::span<const Vec3> points) const
{
    // Starts inside out, so without a point in front least stays above most and the result is
    // empty.
    Vec2 least{std::numeric_limits<float>::max()}, most{std::numeric_limits<float>::lowest()};
    for (const Vec3& point : points)
        // What lies behind the camera would land mirrored across the screen.
        if (const Vec3 onScreen = WorldToScreenPoint(point); onScreen.z > 0) {
            least = glm::min(least, Vec2(onScreen));
            most = glm::max(most, Vec2(onScreen));
        }
    return least.x <= most.x ? Rect::FromMinMax(least, most) : Rect{};
}

Rect Camera::ScreenRectOf(const Bounds& box) const
{
    std::array<Vec3, 8> corners;
    for (int corner = 0; corner < 8; ++corner)
        corners[corner] =
            box.center + box.extents * Vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
    return ScreenRectOf(corners);
}

Vec3 Camera::ViewportToWorldPoint(Vec3 point) const
{
    // Viewport x 0.75 becomes 0.5, half of the way from the centre to the right edge at that
    // depth.
    const Vec3 local{(Vec2(point) * 2.f - 1.f) * HalfExtentAt(point.z), point.z};
    return Object().Position() + Object().TransformDirection(local);
}

Vec3 Camera::ScreenToWorldPoint(Vec3 point) const
{
    return ViewportToWorldPoint(point / Vec3(PixelSize(), 1));
}

Ray Camera::ViewportPointToRay(Vec2 point) const
{
    const Vec3 origin = ViewportToWorldPoint({point, nearPlane});
    return {origin, Normalized(ViewportToWorldPoint({point, farPlane}) - origin)};
}

Ray Camera::ScreenPointToRay(Vec2 point) const
{
    return ViewportPointToRay(point / Vec2(PixelSize()));
}

void Camera::OnEnable()
{
    WorldPainter::Install();
    Roster<Camera>::Join(*this);
}

void Camera::OnDisable()
{
    Roster<Camera>::Leave(*this);
}

} // namespace Engine
