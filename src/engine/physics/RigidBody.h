#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <memory>

namespace Engine {

/// Makes its object a piece of debris: it falls, tumbles, and collides with static colliders and other debris.
/// Its shape is the object's collider (a unit cube without one). Triggers and units need no rigid body.
/// The fields and the object's pose are read at the first fixed step; from then on the body moves the object, unless it
/// is kinematic.
class RigidBody final : public Component {
public:
    RigidBody();
    ~RigidBody() override;

    float mass = 1;
    /// Rates a second at which motion and spin die away.
    float linearDamping = 0;
    float angularDamping = 0.05f;

    /// A kinematic body is not moved by gravity or impulses but follows its object, and debris bounces off it. Switched
    /// back, it falls from where its object stands, at rest.
    void SetKinematic(bool value);
    bool IsKinematic() const { return kinematic; }

    /// Impulses take effect in the next fixed step; a kinematic body lets them go.
    void AddImpulse(Vec3 impulse);
    /// An impulse that also spins the body, unless it points through its centre.
    void AddImpulseAtPoint(Vec3 impulse, Vec3 point);
    void AddTorqueImpulse(Vec3 torque);
    /// Pushes away from a point, weaker with distance and not at all beyond the radius (0 is no limit). The push comes
    /// from upwardsModifier below the point, which throws the piece up.
    void AddExplosionImpulse(float strength, Vec3 origin, float radius, float upwardsModifier = 0);

private:
    void OnEnable() override;
    void OnDisable() override;

    friend class DebrisWorld;
    struct Body;

    /// Of the body, or of what it will be made from.
    Vec3 CenterOfMass() const;

    std::unique_ptr<Body> body;
    Vec3 pendingImpulse;
    Vec3 pendingTorque;
    bool kinematic = false;
    bool kindChanged = false;
};

} // namespace Engine
