/*
 * Moves a virtual camera once per brain update, either by an enabled CameraShot or by following
 * its target and then looking at it.
 */
#include "engine/camera/VirtualCamera.h"

#include "engine/camera/CameraShot.h"
#include "engine/render/Roster.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void VirtualCamera::Track(float dt)
{
    if (CameraShot* shot = Object().Find<CameraShot>(); shot && shot->IsEnabled()) {
        shot->Advance(dt);
        return;
    }
    if (!trackingTarget)
        return;
    Vec3 focus = trackingTarget->Position();
    if (auto* follow = Object().Find<CameraFollow>(); follow && follow->IsEnabled())
        focus = follow->Follow(focus, dt, snap);
    // After a follow, focus is the lagging point, so position and aim lag together.
    if (const auto* lookAt = Object().Find<CameraLookAt>(); lookAt && lookAt->IsEnabled())
        Object().LookAt(focus + lookAt->targetOffset);
    // The early returns above skip this, so a snap waits until there is a target to jump to.
    snap = false;
}

void VirtualCamera::OnEnable()
{
    Roster<VirtualCamera>::Join(*this);
    Snap();
}

void VirtualCamera::OnDisable()
{
    Roster<VirtualCamera>::Leave(*this);
}

Vec3 CameraFollow::Follow(Vec3 target, float dt, bool snap)
{
    // Stale velocity is dropped, or the camera would drift on after the jump.
    if (snap || !anchor || damping <= 0) {
        anchor = target;
        velocity = {};
    } else if (dt > 0) {
        anchor = SmoothDamp(*anchor, target, velocity, damping, dt);
    }
    Object().SetPosition(*anchor + followOffset);
    return *anchor;
}

} // namespace Engine
