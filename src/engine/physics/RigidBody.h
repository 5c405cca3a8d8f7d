#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Engine {

/// Makes its object a piece of debris: it falls, tumbles, and collides with static colliders and other debris.
/// Its shape is the object's collider (a unit cube without one). Triggers and units need no rigid body.
/// The fields and the object's pose are read at the first fixed step; from then on the body moves the object.
class RigidBody final : public Component {
public:
    RigidBody();
    ~RigidBody() override;

    float mass = 1;
    /// Rates a second at which motion and spin die away.
    float linearDamping = 0;
    float angularDamping = 0.05f;

    /// Impulses take effect in the next fixed step.
    void AddImpulse(Vec3 impulse);
    void AddTorqueImpulse(Vec3 torque);
    /// Pushes away from a point, weaker with distance and not at all beyond the radius (0 is no limit). The push comes
    /// from upwardsModifier below the point, which throws the piece up.
    void AddExplosionImpulse(float strength, Vec3 origin, float radius, float upwardsModifier = 0);

private:
    void OnEnable() override;
    void OnDisable() override;

    friend class DebrisWorld;
    struct Body;

    std::unique_ptr<Body> body;
    Vec3 pendingImpulse;
    Vec3 pendingTorque;
};

} // namespace Engine
