/*
 * Runs the legs in a fixed order each frame: at most one planted foot begins a step, then the feet
 * move, the segments are refitted between hip and foot, and the body leans last, so that it sees
 * this frame's feet. The feet stored in the legs are the shared state: step targets, spacing and
 * lean all read them. The velocity given to SetMoveVelocity stays in force until the next call.
 */
#include "prototype/LegController.h"

#include <algorithm>
#include <cmath>

namespace Vardello::Prototype {

void LegController::SetMoveVelocity(Vec3 velocity)
{
    desiredVelocity = {velocity.x, 0, velocity.z};
}

Vec3 LegController::GetAnchorWorld(const ElasticLeg& leg) const
{
    return leg.anchor ? leg.anchor->Position() : Object().TransformPoint(leg.anchorLocalOffset);
}

void LegController::OnCreate()
{
    // Feet start on the ground straight below their hips. The thickness has to be read here,
    // before UpdateSegment first writes the scale; a base of 0 later means falling back to the
    // segment's current scale.
    for (std::optional<ElasticLeg>& leg : legs)
        if (leg) {
            if (leg->segment) {
                leg->baseScaleX = leg->segment->LocalScale().x;
                leg->baseScaleZ = leg->segment->LocalScale().z;
            }
            const Vec3 anchor = GetAnchorWorld(*leg);
            leg->foot = {anchor.x, groundY, anchor.z};
        }
}

Vec3 LegController::ComputeDesiredFoot(const ElasticLeg& leg) const
{
    const float speed = Length(desiredVelocity);
    const float speed01 = speedForFullStep > 0 ? std::clamp(speed / speedForFullStep, 0.f, 1.f) : 0.f;
    const Vec3 direction = SqrLength(desiredVelocity) > 0.0001f ? Normalized(desiredVelocity) : Object().Forward();
    const Vec3 right = Object().Right();
    // At speed 3 of 6 the share is 0.5, so with the defaults the foot aims 0.35 ahead of the hip
    // and 0.3 to its right. At rest the share is 0, which cancels forwardOffset along with
    // stepAhead.
    const Vec3 reach =
        GetAnchorWorld(leg) + direction * speed01 * (stepAhead + leg.forwardOffset) + right * leg.lateralOffset;
    // The height only takes part in the spacing.
    Vec3 p{reach.x, 0, reach.z};
    for (const std::optional<ElasticLeg>& other : legs) {
        // The leg is recognised by address, so callers must pass an element of legs; a copy would
        // be pushed away from its own foot.
        if (!other || &*other == &leg)
            continue;
        const Vec3 away{p.x - other->foot.x, p.y, p.z - other->foot.z};
        const float distance = Length(away);
        if (distance >= minFootSpacing)
            continue;
        // A foot 0.1 away under a spacing of 0.25 pushes the target out by 0.15. Coinciding points
        // give no direction, so right is used. It is a single pass in leg order: a later push may
        // bring the target closer to an earlier foot again.
        const Vec3 push = Normalized(distance < 0.0001f ? right : away) * (minFootSpacing - distance);
        p += push;
    }
    return {p.x, groundY, p.z};
}

void LegController::OnUpdate()
{
    if (legs.empty())
        return;
    StartFarthestStep();
    for (std::optional<ElasticLeg>& leg : legs)
        if (leg) {
            MoveFoot(*leg);
            UpdateSegment(*leg, GetAnchorWorld(*leg), leg->foot);
        }
    UpdateBodyTilt();
}

void LegController::StartFarthestStep()
{
    const auto stepping = std::ranges::count_if(legs, [](const auto& leg) { return leg && leg->moving; });
    if (stepping >= maxMovingLegs)
        return;
    ElasticLeg* farthest = nullptr;
    float farthestDistance = stepThreshold;
    // The lag must exceed the threshold, and on a tie the earlier leg gets the step.
    for (std::optional<ElasticLeg>& leg : legs)
        if (leg && !leg->moving)
            if (const float lag = Length(Flat(leg->foot - ComputeDesiredFoot(*leg))); lag > farthestDistance) {
                farthest = &*leg;
                farthestDistance = lag;
            }
    if (!farthest)
        return;
    farthest->moving = true;
    farthest->moveStartTime = Time::Now();
    farthest->moveStartFoot = farthest->foot;
    // The target is fixed for the whole step, so a change of velocity does not bend a step in
    // flight.
    farthest->moveTargetFoot = ComputeDesiredFoot(*farthest);
}

void LegController::MoveFoot(ElasticLeg& leg)
{
    if (!leg.moving) {
        if (slidePlantedFeetWithBody) {
            leg.foot.x += desiredVelocity.x * Time::Delta() * plantedFootSlideFactor;
            leg.foot.z += desiredVelocity.z * Time::Delta() * plantedFootSlideFactor;
        }
        leg.foot.y = groundY;
        return;
    }
    const float length = Length(Flat(leg.moveStartFoot - leg.moveTargetFoot));
    // A step of 1 unit at speed 2 takes 0.5 s; the two floors rule out a division by zero here and
    // below.
    const float duration = std::max(length / std::max(legSpeed, 0.01f), 0.01f);
    const float c = std::clamp((Time::Now() - leg.moveStartTime) / duration, 0.f, 1.f);
    const float s = c * c * (3 - 2 * c);
    const float share = std::clamp(s, 0.f, 1.f);
    leg.foot.x = leg.moveStartFoot.x + (leg.moveTargetFoot.x - leg.moveStartFoot.x) * share;
    leg.foot.z = leg.moveStartFoot.z + (leg.moveTargetFoot.z - leg.moveStartFoot.z) * share;
    const float heightShare =
        stepMaxHeightDistance > 0.0001f ? std::clamp(length / stepMaxHeightDistance, 0.f, 1.f) : 1.f;
    // A step of 0.45 against a full-height distance of 0.9 peaks at 0.05 + 0.2 * 0.5 = 0.15 above
    // the ground.
    leg.foot.y = groundY + std::sin(Pi * s) * (stepMinHeight + (stepMaxHeight - stepMinHeight) * heightShare);
    if (Approximately(s, 1)) {
        leg.moving = false;
        leg.foot = {leg.moveTargetFoot.x, groundY, leg.moveTargetFoot.z};
    }
}

void LegController::UpdateSegment(ElasticLeg& leg, Vec3 a, Vec3 b)
{
    if (!leg.segment)
        return;
    SceneObject& segment = *leg.segment;
    const Vec3 v = b - a;
    const float len = Length(v);
    // std::clamp needs ordered bounds, so a maxLength below minLength is raised to it.
    const float length = std::clamp(len, leg.minLength, std::max(leg.minLength, leg.maxLength));
    // Makes the smoothing independent of the frame rate: at 60 frames per second a blend of 16
    // closes about 23% of the gap per frame.
    const float k = std::clamp(1 - std::exp(-blend * Time::Delta()), 0.f, 1.f);

    segment.SetPosition(segment.Position() + ((a + b) * 0.5f - segment.Position()) * k);
    const Vec3 direction = SqrLength(v) > 0.0001f ? Normalized(v) : Axis::Up;
    segment.SetRotation(Slerp(segment.Rotation(), FromToRotation(Axis::Up, direction), k));

    const Vec3 current = segment.LocalScale();
    const Vec3 target{leg.baseScaleX > 0 ? leg.baseScaleX : current.x, length * 0.5f,
                      leg.baseScaleZ > 0 ? leg.baseScaleZ : current.z};
    segment.SetLocalScale(current + (target - current) * k);
}

void LegController::UpdateBodyTilt()
{
    if (!applyBodyTilt || !bodyCylinder || legs.empty())
        return;
    Vec2 sum{0};
    int count = 0;
    for (const std::optional<ElasticLeg>& leg : legs)
        if (leg) {
            sum += Vec2(leg->foot.x, leg->foot.z);
            ++count;
        }
    if (count == 0)
        return;
    const Vec2 centre = sum / static_cast<float>(count);
    const Vec3 body = bodyCylinder->Position();
    const Vec3 off{centre.x - body.x, 0, centre.y - body.z};
    const float m = Length(off);
    const Quat upright = LookRotation(Object().Forward(), Axis::Up);
    Quat target = upright;
    if (m >= 0.0001f) {
        // Feet centred 0.4 away from the body with a tiltScale of 0.8 give half of tiltMaxAngle, 5
        // degrees.
        const float k = std::clamp(m / std::max(tiltScale, 0.0001f), 0.f, 1.f);
        Vec3 axis = glm::cross(Axis::Up, off / m);
        if (SqrLength(axis) < 0.0001f)
            axis = Object().Right();
        target = AngleAxis(tiltMaxAngle * k, axis) * upright;
    }
    bodyCylinder->SetRotation(Slerp(bodyCylinder->Rotation(), target, 1 - std::exp(-tiltSmooth * Time::Delta())));
}

} // namespace Vardello::Prototype
