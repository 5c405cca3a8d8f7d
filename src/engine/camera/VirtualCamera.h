#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <optional>

namespace Engine {

/// A shot: the pose of its object, and a lens. The CameraBrain shows the enabled one of the highest priority, and among
/// equals the one enabled last. A CameraFollow and a CameraLookAt on the same object move it while they are enabled,
/// unless an enabled CameraShot there moves it by code.
class VirtualCamera : public Component {
public:
    /// Jumps to where it belongs on the next frame instead of gliding there: after its target is teleported.
    void Snap() { snap = true; }
    /// For the brain: lets the follow and look-at components move it.
    void Track(float dt);

    int priority = 10;
    /// Vertical, in degrees.
    float fieldOfView = 40;
    Ref<SceneObject> trackingTarget;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool snap = true;
};

/// Keeps a virtual camera at a world offset from its tracking target.
class CameraFollow : public Component {
public:
    Vec3 followOffset{0, 12, -9};
    /// About how many seconds the camera lags behind; 0 is rigid.
    float damping = 0;

private:
    friend class VirtualCamera;

    void OnEnable() override { anchor.reset(); }
    /// Moves the camera, and returns the lagging point that it now follows.
    Vec3 Follow(Vec3 target, float dt, bool snap);

    std::optional<Vec3> anchor;
    Vec3 velocity;
};

/// Turns a virtual camera to its tracking target. It lags with the follow, so a following camera never swings.
class CameraLookAt : public Component {
public:
    /// From the target to the point that is looked at, in the world.
    Vec3 targetOffset;
};

} // namespace Engine
