/*
 * Shows a place in one of two ways: in manual mode the pose of the camera object itself is set,
 * otherwise trackingTarget is moved for the follow and look-at components. Track and TakePose
 * choose the mode and may start a move. OnUpdate then advances that move or, once none is left,
 * keeps trackingTarget on the target.
 */
#include "world/systems/FocusCamera.h"

namespace Vardello::Cameras {

void FocusCamera::OnCreate()
{
    Service<FocusCamera>::Set(this);
}

void FocusCamera::SetManualMode(bool manual)
{
    isManualMode = manual;
    Object().Get<CameraFollow>().SetEnabled(!manual);
    Object().Get<CameraLookAt>().SetEnabled(!manual);
}

void FocusCamera::Track(SceneObject& newTarget, Glide glide)
{
    target = newTarget;
    if (glide && isManualMode) {
        // The glide ends where following would put the camera, with the target's position read
        // once at the start. After it, OnUpdate calls Track without a glide, and that leaves
        // manual mode.
        const Vec3 position = newTarget.Position() + Object().Get<CameraFollow>().followOffset;
        const Vec3 lookedAt = newTarget.Position() + Object().Get<CameraLookAt>().targetOffset;
        StartManualMove(position, LookRotation(lookedAt - position), *glide);
        return;
    }
    SetManualMode(false);
    Shot().trackingTarget = trackingTarget;
    move.reset();
    if (glide)
        move = Move{.pace = *glide, .fromPosition = trackingTarget->Position(), .toPosition = newTarget.Position()};
    else
        trackingTarget->SetPosition(newTarget.Position());
}

void FocusCamera::TakePose(Vec3 position, Quat rotation, Glide glide)
{
    // A target left in place would be tracked again after the move, which would end manual mode.
    Release();
    SetManualMode(true);
    if (glide)
        StartManualMove(position, rotation, *glide);
    else
        Object().SetPositionAndRotation(position, rotation);
}

void FocusCamera::Release()
{
    target = nullptr;
    move.reset();
}

void FocusCamera::StartManualMove(Vec3 position, Quat rotation, CameraBlend pace)
{
    move = Move{pace, Object().Position(), position, Object().Rotation(), rotation};
}

void FocusCamera::OnUpdate()
{
    if (move)
        AdvanceMove();
    else if (target)
        Track(*target, std::nullopt);
}

void FocusCamera::AdvanceMove()
{
    move->elapsed += Time::Delta();
    // A pace of 0 seconds finishes in one step; 0.5 of 2 seconds gives a share of 0.25 before
    // easing.
    const float share = move->pace.time > 0 ? Clamp01(move->elapsed / move->pace.time) : 1;
    const float eased = EvaluateBlend(move->pace.style, share);
    if (isManualMode) {
        Object().SetPositionAndRotation(Lerp(move->fromPosition, move->toPosition, eased),
                                        Slerp(move->fromRotation, move->toRotation, eased));
    } else {
        // The end point follows a moving target, so there is no jump when plain tracking takes
        // over.
        if (target)
            move->toPosition = target->Position();
        trackingTarget->SetPosition(Lerp(move->fromPosition, move->toPosition, eased));
    }
    if (share >= 1)
        move.reset();
}

} // namespace Vardello::Cameras
