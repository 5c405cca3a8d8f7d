/*
 * Moves every virtual camera once a frame, picks the one to show, and poses its own object and the
 * Camera beside it from that choice. When the choice changes, a transition starts from the view
 * last shown and is mixed with the new camera's moving shot until its time is up. The unshaken
 * view is kept from frame to frame, since it is what the next blend starts from.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/camera/CameraImpulse.h"
#include "engine/camera/CameraShot.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Roster.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {

/// Blends pitch, heading and roll apart: unlike the shortest arc, that keeps the horizon level between level shots.
Quat Turned(Quat from, Quat to, float t)
{
    const Vec3 start = ToEuler(from);
    const Vec3 end = ToEuler(to);
    return Euler(start + Vec3(DeltaAngle(start.x, end.x), DeltaAngle(start.y, end.y), DeltaAngle(start.z, end.z)) * t);
}

CameraShot* ShotOn(VirtualCamera* camera)
{
    return camera ? camera->Object().Find<CameraShot>() : nullptr;
}

} // namespace

float EvaluateBlend(BlendStyle style, float t)
{
    t = Clamp01(t);
    switch (style) {
    case BlendStyle::EaseInOut:
        return SmoothStep(0, 1, t);
    case BlendStyle::EaseIn:
        return t * t;
    case BlendStyle::EaseOut:
        return 1 - (1 - t) * (1 - t);
    case BlendStyle::HardIn:
        // Fast at first: a quarter of the way through the time, the blend is already half done.
        // HardOut mirrors it and is half done at three quarters.
        return std::sqrt(t);
    case BlendStyle::HardOut:
        return 1 - std::sqrt(1 - t);
    case BlendStyle::Cut:
    case BlendStyle::Linear:
        break;
    }
    return t;
}

void CameraBrain::Advance()
{
    const float dt = Time::Delta(ignoreTimeScale ? Clock::Unscaled : Clock::Scaled);
    VirtualCamera* best = nullptr;
    for (VirtualCamera* camera : Roster<VirtualCamera>::Members()) {
        // Cameras that are not shown are moved too, so they are in place when their turn comes.
        camera->Track(dt);
        // At equal priority the later member wins.
        if (!best || camera->priority >= best->priority)
            best = camera;
    }
    // The last view stays in shown, so a camera that appears later blends in from it.
    if (!best) {
        Leave();
        transition.reset();
        return;
    }

    // This comes before shown is replaced, because the switch needs the previous view, and before
    // the new shot is read, because entering a CameraShot can move its camera.
    if (best != live)
        SwitchTo(*best);
    shown = transition ? Blended(ShotOf(*best), dt) : ShotOf(*best);
    // The shake is turned into the camera's axes and added to the object alone; in shown it would
    // leak into the next blend.
    Object().SetPositionAndRotation(shown->position + shown->rotation * CameraImpulses::Offset(), shown->rotation);
    if (Camera* camera = Object().Find<Camera>())
        camera->fieldOfView = shown->fieldOfView;
}

CameraBrain::Shot CameraBrain::ShotOf(const VirtualCamera& camera)
{
    return {camera.Object().Position(), camera.Object().Rotation(), camera.fieldOfView};
}

void CameraBrain::SwitchTo(VirtualCamera& next)
{
    // An interrupted blend goes on from the view that it had reached, not from either of its cameras.
    const Ref<VirtualCamera> outgoing = transition ? nullptr : live.Get();
    transition.reset();
    // With nothing shown yet there is no view to blend from, so the first camera cuts in.
    if (shown && defaultBlend.style != BlendStyle::Cut && defaultBlend.time > 0)
        transition = Transition{.blend = defaultBlend, .outgoing = outgoing, .from = *shown};
    Leave();
    live = next;
    if (CameraShot* shot = ShotOn(&next); shot && shot->IsEnabled())
        shot->Enter(Object());
}

void CameraBrain::Leave()
{
    // A shot that was entered is told of its exit even if it has been disabled since.
    if (CameraShot* shot = ShotOn(live); shot && shot->IsLive())
        shot->Exit();
    live = nullptr;
}

CameraBrain::Shot CameraBrain::Blended(const Shot& to, float dt)
{
    transition->elapsed += dt;
    // Checked before the division below, so the share of time stays under 1.
    if (transition->elapsed >= transition->blend.time) {
        transition.reset();
        return to;
    }
    // Once the outgoing camera is disabled or gone, the blend goes on from its last shot read
    // here.
    if (transition->outgoing && transition->outgoing->IsActiveAndEnabled())
        transition->from = ShotOf(*transition->outgoing);
    const Shot& from = transition->from;
    const float t = EvaluateBlend(transition->blend.style, transition->elapsed / transition->blend.time);
    return {Lerp(from.position, to.position, t), Turned(from.rotation, to.rotation, t),
            Lerp(from.fieldOfView, to.fieldOfView, t)};
}

void CameraBrain::OnEnable()
{
    Roster<CameraBrain>::JoinAdvancing(*this, FramePhase::Camera);
}

void CameraBrain::OnDisable()
{
    Roster<CameraBrain>::Leave(*this);
    Leave();
    // Without a last view, a brain that is enabled again cuts to its camera instead of blending
    // from an old place.
    shown.reset();
    transition.reset();
}

} // namespace Engine
