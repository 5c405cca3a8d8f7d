#pragma once

#include "engine/navigation/NavMesh.h"
#include "engine/scene/Component.h"

#include <memory>
#include <vector>

namespace Engine {

/// Keeps its object on the navigation mesh and walks it to a destination, round other agents, after each frame's
/// updates. An object that something else has moved is taken up at the nearest point of the mesh.
/// Off the mesh, or switched off, it moves nothing, and its commands do nothing.
class NavAgent final : public Component {
public:
    NavAgent();
    ~NavAgent() override;

    float speed = 3.5f;
    float acceleration = 8;
    /// Degrees a second.
    float angularSpeed = 360;
    /// Two agents keep twice the smaller of their radii apart.
    float radius = 0.5f;
    /// It comes to rest this far from its destination.
    float stoppingDistance = 0;
    /// Slows down on the approach instead of at the stopping distance.
    bool autoBraking = true;
    /// Whether walking moves the object, and turns it. Warp always moves it.
    bool updatePosition = true;
    bool updateRotation = true;
    /// Whether it steers round other agents and gives way to them. They avoid it either way.
    bool avoidance = true;
    /// False for an agent that others must not shove, such as the player's.
    bool pushable = true;

    bool IsOnNavMesh() const;
    /// Puts it on the mesh near the position and forgets its path. With no mesh near, it moves the object all the same
    /// and returns false.
    bool Warp(Vec3 position);
    /// Slides along the mesh by the offset, now, also while stopped.
    void Move(Vec3 delta);
    /// Where Move would take it, on the ground plane's terms, without moving; its position off the mesh.
    Vec3 MoveEnd(Vec3 delta) const;

    /// Finds the path at once, and is cheap to repeat every frame for a moving goal. False when there is no path.
    bool SetDestination(Vec3 target);
    /// The point last asked for; the agent's own position when it has no path.
    Vec3 Destination() const;
    /// True from SetDestination until the very end of the path is reached or the path is reset.
    bool HasPath() const;
    NavPathStatus PathStatus() const;
    /// Along the path; 0 without one.
    float RemainingDistance() const;
    void ResetPath();

    /// A stopped agent slows to a halt and keeps its path.
    bool IsStopped() const { return stopped; }
    void SetStopped(bool value) { stopped = value; }
    /// Lets it pass through another agent and the other through it, as if neither were there; or stops doing so.
    void SetIgnored(NavAgent& other, bool ignore);
    bool Ignores(const NavAgent& other) const;

    /// Of its own walking; Move and shoves do not count.
    Vec3 Velocity() const { return velocity; }
    void SetVelocity(Vec3 value) { velocity = value; }

private:
    void OnEnable() override;
    void OnDisable() override;

    friend class Crowd;

    /// Puts the object where the agent is on the mesh.
    void CarryObject() const;

    std::unique_ptr<class NavWalker> walker;
    std::vector<Ref<NavAgent>> ignored;
    Vec3 velocity;
    /// What avoiding others last added to the velocity that it wanted.
    Vec3 swerve;
    bool stopped = false;
};

} // namespace Engine
