#pragma once

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <map>
#include <optional>

namespace Engine {

class Character;
class SceneObject;

/// Which way a character looks: where it goes, or at a target of its own.
enum class Facing { Motion, Target };

/// Moves a character: walks to points over the navigation mesh, or by the player's input, and turns it to face its
/// way or its target. Without a navigation agent it moves the object in straight lines.
class CharacterMotion {
public:
    /// The owner outlives its motion.
    explicit CharacterMotion(Character& owner);

    /// Metres a second when walking.
    float linearSpeed = 4;
    /// Degrees a second when turning.
    float angularSpeed = 720;
    /// Whether a gesture's root motion may move it, and turn it.
    bool mayUseRootMotionPosition = true;
    bool mayUseRootMotionRotation = true;
    Facing facing = Facing::Motion;

    /// Walks to the point and stops within the distance of it. The callback learns whether it got there; it is told
    /// false when the walk has no path or a new one replaces it.
    void MoveToPosition(Vec3 point, float stopDistance, std::function<void(bool)> onFinish = {});
    /// Ends the walk at once, telling its callback the given outcome.
    void Stop(bool success = true);
    /// Whether a walk waits to be told its outcome.
    bool IsMovingToPosition() const { return static_cast<bool>(walk); }

    /// The player's "Move" input as a flat world direction seen from the main camera, no longer than 1.
    Vec3 InputDirection() const;
    /// The flat world direction in which it moved this frame, no longer than 1; zero while it stands.
    Vec3 MoveDirection() const { return moveDirection; }

    /// Moves it by the offset now, along the navigation mesh when it stands on one.
    void Move(Vec3 offset);
    void SetRotation(Quat rotation);
    /// Puts its feet at the point at once, forgetting the walk without telling its callback.
    void Warp(Vec3 feet);
    /// Of its object, in the world; its feet are at its position.
    Vec3 Position() const;
    Quat Rotation() const;

    /// The object that it faces in Facing::Target; null makes it look where it goes.
    void SetFacingTarget(SceneObject* target) { facingTarget = target; }
    /// Null when there is none or it has been destroyed.
    SceneObject* FacingTarget() const { return facingTarget; }

    /// A factor on gravity, kept under a key so that each effect removes only its own; the factors multiply.
    void SetGravityInfluence(int key, float influence) { gravityInfluences[key] = influence; }
    void RemoveGravityInfluence(int key) { gravityInfluences.erase(key); }
    /// The product of the influences; 1 without any.
    float GravityInfluence() const;

    /// Lets it walk through another character, or stops letting it.
    void IgnoreCollision(Character& other, bool ignore);

    /// Takes where it stands now as where it was, so that the next update sees no step.
    void Settle();
    /// Called by the character once a frame.
    void Update(float dt);

private:
    struct Walk {
        Vec3 point;
        float stopDistance = 0;
        std::function<void(bool)> onFinish;
        /// No path leads there; the walk ends in the next update.
        bool failed = false;
    };

    bool IsDrivenByInput() const;
    void WalkByInput(float dt);
    /// The step, or, when something stands in its way, the step turned aside as little as gets the character past it.
    Vec3 AroundObstacles(Vec3 step) const;
    void FollowWalk(float dt);
    void Finish(bool success);
    void Turn(float dt);

    Character& owner;
    std::optional<Walk> walk;
    Ref<SceneObject> facingTarget;
    std::map<int, float> gravityInfluences;
    Vec3 lastPosition;
    Vec3 moveDirection;
};

} // namespace Engine
