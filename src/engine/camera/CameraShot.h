#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <optional>
#include <span>

namespace Engine {

class SceneObject;

/// Moves the VirtualCamera on its object by code, in place of a CameraFollow and a CameraLookAt: a subclass places the
/// camera when it becomes live and at every camera update, and the shot then aims it at the look point and keeps the
/// obstacles between the two from hiding the view.
class CameraShot : public Component {
public:
    /// Whether the brain shows, or is blending to, this shot's camera.
    bool IsLive() const { return live; }
    /// The colliders on these layers that stand between the look point and the camera pull it in front of them.
    LayerMask obstacles = 0;

    /// The point looked at; none keeps the rotation that the update set.
    virtual std::optional<Vec3> LookPoint() const { return std::nullopt; }
    /// Objects, with what is below them, that never count as obstacles: the ones that the shot is framing.
    virtual std::span<const Ref<SceneObject>> Ignore() const { return {}; }

protected:
    /// The shot's camera has become live, while the view is still at the real camera's pose.
    virtual void OnShotEnter(const SceneObject& /*camera*/) {}
    virtual void OnShotExit() {}
    /// Every camera update, live or not, with the step of the brain's clock: sets the camera's position.
    virtual void OnShotUpdate(float /*dt*/) {}

private:
    friend class VirtualCamera;
    friend class CameraBrain;

    void Enter(const SceneObject& camera);
    void Exit();
    void Advance(float dt);
    void AvoidObstacles(Vec3 lookPoint);
    bool IsIgnored(const SceneObject& object) const;

    bool live = false;
};

} // namespace Engine
