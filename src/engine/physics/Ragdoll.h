#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

enum class RagdollMode {
    /// The model is left to its animator, in its resting pose.
    Off,
    /// The model gets up from wherever it lies, back to its resting pose.
    Standing,
    /// The model topples over its feet and lies down.
    Falling,
};

/// What one blow does to a falling body.
struct RagdollImpact {
    /// A change of velocity, in the world. The body falls the way that its level part points, and slides that way.
    Vec3 impulse;
    /// The share of the impulse's length that throws the body up.
    float upward = 0;
    /// Turns a second about the up axis for each unit of the impulse's length.
    float spin = 0;
    /// Multiplies the impulse.
    float strength = 1;
};

/// A body that falls down when its character dies. The fall is canned rather than simulated limb by limb: the model
/// topples over its feet, away from the blows that it takes (backwards without any), slides, bounces once and lies
/// still, on scaled time. It is about as cheap as a tween, and needs no colliders.
class Ragdoll final : public Component {
public:
    /// The object that falls: the visual model, so that the character's own collider and agent stay put. Its own object
    /// when unset. Its local pose on entering Falling is its resting pose.
    Ref<SceneObject> model;
    /// Half the depth of the body, which keeps it above the ground as it lies.
    float thickness = 0.2f;

    /// Ready once it has been created.
    bool IsInitialised() const { return initialised; }
    RagdollMode Mode() const { return mode; }
    void SetMode(RagdollMode value);

    /// A blow on one bone, or on the body as a whole without one: the higher it lands, the faster the body topples.
    /// Only a falling body takes it.
    void ApplyFallImpact(const RagdollImpact& impact, const SceneObject* bone = nullptr);
    /// The same blow on every bone at once: the body is thrown further, and topples more slowly.
    void ApplyImpactToAllBones(const RagdollImpact& impact);

    /// From 0 upright to 1 lying.
    float Toppled() const;
    /// Falling, and come to rest.
    bool IsResting() const;

private:
    void OnCreate() override;
    void OnLateUpdate() override;

    SceneObject& Model() const;
    void Push(const RagdollImpact& impact, float throwShare, float toppleRate);
    void Fall(float dt);
    void StandUp(float dt);
    void Pose();
    void RestorePose();

    RagdollMode mode = RagdollMode::Off;
    bool initialised = false;
    /// The model's local pose before it fell, and its world pose when it began to.
    Vec3 restPosition;
    Quat restRotation;
    Vec3 startPosition;
    Quat startRotation;
    /// The level way that it falls, and how far it has toppled that way, in radians.
    Vec3 fallDirection;
    float tilt = 0;
    float tiltSpeed = 0;
    Vec3 slide;
    Vec3 velocity;
    float height = 0;
    float turn = 0;
    float turnSpeed = 0;
    /// Of a body getting up, from 1 lying as it fell to 0 standing.
    float standing = 0;
};

} // namespace Engine
