/*
 * Sets up one real camera and two virtual shots: one follows the player, the other a focus target,
 * and that one starts disabled. AddCameraShot turns pitch and distance into a fixed offset, and
 * AddCameraRig joins both shots and the brain under one rig.
 */
#include "content/world/CameraRig.h"

#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "foundation/util/MainCamera.h"
#include "world/systems/FocusCamera.h"

namespace Vardello::Content {

namespace {

// The top of the view must still meet the ground, or the footprint by which units are hidden runs off to the horizon.
static_assert(CameraPitch > FieldOfView / 2);
constexpr Vec3 LookOffset{0, LookHeight, 0};

} // namespace

VirtualCamera& AddCameraShot(SceneObject& rig, std::string name, SceneObject& target, float distance, float damping)
{
    const Quat rotation = Euler(CameraPitch, 0, 0);
    // Steps back from the chest along the line of sight: at a pitch of 50 and a distance of 21 the
    // offset is about (0, 17.1, -13.5).
    const Vec3 offset = LookOffset - rotation * Axis::Forward * distance;
    SceneObject& object = rig.AddChild(std::move(name));
    object.SetPositionAndRotation(target.Position() + offset, rotation);

    auto& shot = object.Add<VirtualCamera>();
    shot.fieldOfView = FieldOfView;
    shot.trackingTarget = target;
    auto& follow = object.Add<CameraFollow>();
    follow.followOffset = offset;
    follow.damping = damping;
    object.Add<CameraLookAt>().targetOffset = LookOffset;
    return shot;
}

void AddCameraRig(SceneObject& root, SceneObject& player)
{
    SceneObject& rig = root.AddChild("CameraRig");
    VirtualCamera& followShot = AddCameraShot(rig, "FollowShot", player, FollowDistance, 0.18f);

    SceneObject& focusTarget = rig.AddChild("FocusTarget");
    VirtualCamera& focusShot = AddCameraShot(rig, "FocusShot", focusTarget, FocusDistance, 0);
    focusShot.SetEnabled(false);
    focusShot.Object().Add<Cameras::FocusCamera>().trackingTarget = focusTarget;

    SceneObject& eye = rig.AddChild("MainCamera");
    // Starts at the follow shot's pose, so that the view need not travel there first.
    eye.SetPositionAndRotation(followShot.Object().Position(), followShot.Object().Rotation());
    auto& camera = eye.Add<Camera>();
    camera.fieldOfView = FieldOfView;
    auto& mainCamera = eye.Add<MainCamera>();
    mainCamera.originalCamera = camera;
    mainCamera.brain = eye.Add<CameraBrain>();
    mainCamera.virtualCamera = followShot;
    // Sound is heard from the player and not from the camera, which stands about 21 m away.
    Audio::SetListener(&player);
}

} // namespace Vardello::Content
