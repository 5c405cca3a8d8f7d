/*
 * Runs a scripted shot in a fixed order: the subclass places the camera, the shot aims it at the
 * look point, and then obstacles pull it closer. Entering runs the same update with no time
 * passing, so the pose is ready in the frame of the switch. The obstacle search casts from the
 * look point towards the camera and passes through ignored objects.
 */
#include "engine/camera/CameraShot.h"

#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace Engine {

namespace {

/// How far in front of an obstacle the camera stops, and how far past an ignored one the search goes on.
constexpr float Clearance = 0.2f;
constexpr float StepPast = 0.001f;
/// An end to the search through ignored colliders.
constexpr int MaxSkips = 8;

} // namespace

void CameraShot::Enter(const SceneObject& camera)
{
    // Set before the hook, so that IsLive already holds inside it.
    live = true;
    OnShotEnter(camera);
    Advance(0);
}

void CameraShot::Exit()
{
    live = false;
    OnShotExit();
}

void CameraShot::Advance(float dt)
{
    OnShotUpdate(dt);
    const std::optional<Vec3> lookPoint = LookPoint();
    if (!lookPoint)
        return;
    Object().LookAt(*lookPoint);
    if (obstacles)
        AvoidObstacles(*lookPoint);
}

void CameraShot::AvoidObstacles(Vec3 lookPoint)
{
    const Vec3 toCamera = Object().Position() - lookPoint;
    const float length = Length(toCamera);
    // Too near to pull in further, and a length of 0 could not give a direction.
    if (length <= Clearance)
        return;
    const Vec3 direction = toCamera / length;
    float travelled = 0;
    for (int skip = 0; skip < MaxSkips; ++skip) {
        const auto hit = Physics::Raycast(lookPoint + direction * travelled, direction, length - travelled, obstacles);
        if (!hit)
            return;
        // Each ray starts where the last one stopped, so the distances add up from the look point.
        travelled += hit->distance;
        if (!IsIgnored(hit->collider->Object())) {
            // A wall 5 units away puts the camera at 4.8; the floor of 0 keeps it from passing
            // behind the look point.
            Object().SetPosition(lookPoint + direction * std::max(0.f, travelled - Clearance));
            return;
        }
        travelled += StepPast;
    }
}

bool CameraShot::IsIgnored(const SceneObject& object) const
{
    return std::ranges::any_of(Ignore(),
                               [&](const Ref<SceneObject>& ignored) { return ignored && object.IsInside(*ignored); });
}

} // namespace Engine
