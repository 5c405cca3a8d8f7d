#include "engine/character/CharacterMotion.h"

#include "engine/character/Character.h"
#include "engine/input/Inputs.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

#include <array>
#include <utility>

namespace Engine {

namespace {

/// How much further than its stop distance a walk may end: a little more than the agent's own sense of arrival.
constexpr float ArrivalTolerance = 0.05f;
/// A step of the stick that gets less than this share of its length is stopped by something; it is then turned aside
/// by each of these angles in turn, either way, and the one that gets furthest is taken.
constexpr float FreeStepShare = 0.35f;
constexpr std::array<float, 3> SidestepDegrees{30, 55, 80};

} // namespace

CharacterMotion::CharacterMotion(Character& owner) : owner(owner) {}

void CharacterMotion::MoveToPosition(Vec3 point, float stopDistance, std::function<void(bool)> onFinish)
{
    std::optional<Walk> replaced = std::exchange(walk, Walk{point, std::max(stopDistance, 0.f), std::move(onFinish)});
    if (NavAgent* agent = owner.Agent()) {
        agent->speed = linearSpeed;
        agent->stoppingDistance = walk->stopDistance;
        // A walk without a path fails in the next update, not inside this call, so that the caller has finished
        // setting itself up before it hears of it.
        if (!agent->SetDestination(point))
            walk->failed = true;
    }
    if (replaced && replaced->onFinish)
        replaced->onFinish(false);
}

void CharacterMotion::Stop(bool success)
{
    if (NavAgent* agent = owner.Agent())
        agent->ResetPath();
    Finish(success);
}

void CharacterMotion::Finish(bool success)
{
    // Taken out first: the callback may start the next walk.
    std::optional<Walk> finished = std::exchange(walk, std::nullopt);
    if (finished && finished->onFinish)
        finished->onFinish(success);
}

Vec3 CharacterMotion::InputDirection() const
{
    if (!owner.IsPlayer() || !owner.IsControllable())
        return {};
    const Vec2 input = Inputs::Move();
    Vec3 forward = Axis::Forward, right = Axis::Right;
    if (const Camera* camera = Camera::Main()) {
        forward = Normalized(Flat(camera->Object().Forward()));
        right = Normalized(Flat(camera->Object().Right()));
    }
    return ClampLength(right * input.x + forward * input.y, 1);
}

void CharacterMotion::Move(Vec3 offset)
{
    NavAgent* agent = owner.Agent();
    if (agent && agent->IsOnNavMesh())
        agent->Move(offset);
    else
        owner.Object().SetPosition(owner.Object().Position() + offset);
}

void CharacterMotion::SetRotation(Quat rotation)
{
    owner.Object().SetRotation(rotation);
}

void CharacterMotion::Warp(Vec3 feet)
{
    walk.reset();
    if (NavAgent* agent = owner.Agent())
        agent->Warp(feet);
    else
        owner.Object().SetPosition(feet);
    Settle();
}

Vec3 CharacterMotion::Position() const
{
    return owner.Object().Position();
}

Quat CharacterMotion::Rotation() const
{
    return owner.Object().Rotation();
}

float CharacterMotion::GravityInfluence() const
{
    float product = 1;
    for (const auto& [key, influence] : gravityInfluences)
        product *= influence;
    return product;
}

void CharacterMotion::IgnoreCollision(Character& other, bool ignore)
{
    NavAgent* mine = owner.Agent();
    NavAgent* theirs = other.Agent();
    if (mine && theirs)
        mine->SetIgnored(*theirs, ignore);
}

void CharacterMotion::Settle()
{
    lastPosition = Position();
    moveDirection = {};
}

void CharacterMotion::Update(float dt)
{
    const Vec3 position = Position();
    const Vec3 moved = Flat(position - lastPosition);
    moveDirection = SqrLength(moved) > 1e-10f ? Normalized(moved) : Vec3{};
    lastPosition = position;

    if (walk)
        FollowWalk(dt);
    else if (IsDrivenByInput())
        WalkByInput(dt);
    Turn(dt);
}

bool CharacterMotion::IsDrivenByInput() const
{
    return owner.IsPlayer() && owner.IsControllable() && !owner.IsBusy() && !owner.IsDead();
}

void CharacterMotion::WalkByInput(float dt)
{
    if (const Vec3 direction = InputDirection(); SqrLength(direction) > 0)
        Move(AroundObstacles(direction * linearSpeed * dt));
}

Vec3 CharacterMotion::AroundObstacles(Vec3 step) const
{
    NavAgent* agent = owner.Agent();
    if (!agent || !agent->IsOnNavMesh() || SqrLength(Flat(step)) < 1e-12f)
        return step;
    const Vec3 from = Position();
    const Vec3 wanted = Normalized(Flat(step));
    const float length = Length(Flat(step));
    // How far a step gets, if it does not take the character back against the stick.
    const auto reach = [&](Vec3 tried) {
        const Vec3 moved = Flat(agent->MoveEnd(tried) - from);
        return glm::dot(moved, wanted) < -0.01f * length ? 0.f : Length(moved);
    };
    // The mesh already slides a step along a wall that it meets at a slant; one that meets it head-on, as a player
    // walking straight at a cone or a bystander does, gets nowhere, where a finger would steer round it.
    float best = reach(step);
    if (best >= length * FreeStepShare)
        return step;
    Vec3 chosen = step;
    for (const float degrees : SidestepDegrees)
        for (const float side : {1.f, -1.f}) {
            const Vec3 turned = glm::angleAxis(glm::radians(side * degrees), Axis::Up) * step;
            if (const float made = reach(turned); made > best + length * 0.05f) {
                best = made;
                chosen = turned;
            }
        }
    return chosen;
}

void CharacterMotion::FollowWalk(float dt)
{
    if (walk->failed)
        return Finish(false);
    // The agent comes to rest at about the stop distance; a hair short of it must count.
    const float reach = walk->stopDistance + ArrivalTolerance;
    if (SqrLength(Flat(walk->point - Position())) <= reach * reach)
        return Stop(true);

    NavAgent* agent = owner.Agent();
    if (!agent) {
        Move(ClampLength(Flat(walk->point - Position()), linearSpeed * dt));
        return;
    }
    agent->speed = linearSpeed;
    // The agent drops its path at the end of one that could not reach the point.
    if (!agent->HasPath())
        Stop(false);
}

void CharacterMotion::Turn(float dt)
{
    Vec3 direction = moveDirection;
    if (facing == Facing::Target && facingTarget)
        direction = Flat(facingTarget->Position() - Position());
    if (SqrLength(direction) < 1e-8f)
        return;
    SetRotation(RotateTowards(Rotation(), LookRotation(Normalized(direction)), angularSpeed * dt));
}

} // namespace Engine
