#include "engine/physics/Ragdoll.h"

#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

#include <algorithm>

namespace Engine {

namespace {

constexpr float Lying = Pi / 2;
/// How quickly gravity topples a body that leans, in radians a second squared: a body a little over a metre tall.
constexpr float ToppleAcceleration = 9;
/// Every fall starts with a nudge, so that a body that nothing pushed still goes down.
constexpr float NudgeSpeed = 0.6f;
/// Radians a second for each unit of impulse on a bone a metre above the feet.
constexpr float TopplePerImpulse = 0.45f;
constexpr float MaxTiltSpeed = 9;
constexpr float MaxSlideSpeed = 7;
/// What is left of the toppling speed when the body hits the ground, and the least that still bounces.
constexpr float Bounce = 0.25f;
constexpr float LeastBounce = 1;
/// Rates a second at which sliding and spinning die away on the ground.
constexpr float GroundFriction = 4;
constexpr float SpinDamping = 3;
constexpr float GetUpSeconds = 0.5f;

Vec3 Level(Vec3 v)
{
    return {v.x, 0, v.z};
}

} // namespace

void Ragdoll::OnCreate()
{
    initialised = true;
}

SceneObject& Ragdoll::Model() const
{
    return model ? *model : Object();
}

void Ragdoll::SetMode(RagdollMode value)
{
    if (value == mode)
        return;
    const RagdollMode was = std::exchange(mode, value);
    SceneObject& body = Model();
    if (value == RagdollMode::Falling) {
        if (was == RagdollMode::Off) {
            restPosition = body.LocalPosition();
            restRotation = body.LocalRotation();
        }
        startPosition = body.Position();
        startRotation = body.Rotation();
        const Vec3 back = -Level(body.Forward());
        fallDirection = Length(back) > 1e-4f ? Normalized(back) : -Axis::Forward;
        tilt = height = turn = turnSpeed = 0;
        tiltSpeed = NudgeSpeed;
        slide = velocity = {};
    } else if (value == RagdollMode::Standing) {
        standing = was == RagdollMode::Falling ? 1.f : 0.f;
    } else if (was != RagdollMode::Off) {
        RestorePose();
    }
}

void Ragdoll::ApplyFallImpact(const RagdollImpact& impact, const SceneObject* bone)
{
    const float lever = bone ? Clamp(bone->Position().y - Model().Position().y, 0.3f, 2.f) : 1.f;
    Push(impact, 1, TopplePerImpulse * lever);
}

void Ragdoll::ApplyImpactToAllBones(const RagdollImpact& impact)
{
    Push(impact, 1.4f, TopplePerImpulse * 0.5f);
}

void Ragdoll::Push(const RagdollImpact& impact, float throwShare, float toppleRate)
{
    if (mode != RagdollMode::Falling)
        return;
    const Vec3 push = impact.impulse * impact.strength;
    const Vec3 level = Level(push);
    if (Length(level) > 1e-4f && tilt < Lying / 2)
        fallDirection = Normalized(level);
    velocity = ClampLength(velocity + level * throwShare, MaxSlideSpeed);
    velocity.y += Length(push) * impact.upward;
    tiltSpeed = std::min(tiltSpeed + Length(push) * toppleRate, MaxTiltSpeed);
    turnSpeed += Length(push) * impact.spin;
}

void Ragdoll::OnLateUpdate()
{
    const float dt = Time::Delta(Clock::Scaled);
    if (mode == RagdollMode::Falling)
        Fall(dt);
    else if (mode == RagdollMode::Standing && standing > 0)
        StandUp(dt);
}

void Ragdoll::Fall(float dt)
{
    if (IsResting())
        return;
    // An upright body is balanced, and falls ever faster the more it leans.
    tiltSpeed += ToppleAcceleration * std::sin(tilt + 0.15f) * dt;
    tilt += tiltSpeed * dt;
    if (tilt >= Lying) {
        tilt = Lying;
        tiltSpeed = tiltSpeed > LeastBounce ? -tiltSpeed * Bounce : 0;
    }

    velocity.y -= -Physics::Gravity.y * dt;
    height += velocity.y * dt;
    if (height <= 0) {
        height = velocity.y = 0;
        velocity *= std::exp(-GroundFriction * dt);
    }
    slide += Level(velocity) * dt;
    turn += turnSpeed * dt;
    turnSpeed *= std::exp(-SpinDamping * dt);
    Pose();
}

void Ragdoll::StandUp(float dt)
{
    const float lying = tilt / std::max(standing, 1e-4f);
    standing = std::max(standing - dt / GetUpSeconds, 0.f);
    tilt = lying * SmoothStep(0, 1, standing);
    height = 0;
    Pose();
}

void Ragdoll::Pose()
{
    // Leaning turns the body's up axis towards the way that it falls, about its feet.
    const Quat lean = glm::angleAxis(tilt, Normalized(glm::cross(Axis::Up, fallDirection)));
    const Quat spin = glm::angleAxis(turn, Axis::Up);
    const Vec3 lift = Axis::Up * (height + thickness * std::sin(tilt));
    Model().SetPositionAndRotation(startPosition + slide + lift, spin * lean * startRotation);
}

void Ragdoll::RestorePose()
{
    Model().SetLocalPosition(restPosition);
    Model().SetLocalRotation(restRotation);
}

float Ragdoll::Toppled() const
{
    return mode == RagdollMode::Off ? 0 : tilt / Lying;
}

bool Ragdoll::IsResting() const
{
    return mode == RagdollMode::Falling && tilt >= Lying && tiltSpeed == 0 && height <= 0 && Length(velocity) < 0.02f &&
           std::abs(turnSpeed) < 0.02f;
}

} // namespace Engine
