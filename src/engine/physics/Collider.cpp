/*
 * Describes colliders as world-space solids and keeps the collision world informed of them. Each
 * WorldSolid applies the object's position, rotation and scale to the collider's own fields, and
 * bounds and closest points are computed from that result. Enabling and disabling add and remove
 * the collider, and NotifyChanged has it read again.
 */
#include "engine/physics/Collider.h"

#include "engine/core/Global.h"
#include "engine/physics/BulletShape.h"
#include "engine/physics/CollisionWorld.h"
#include "engine/scene/SceneObject.h"

#include <glm/gtx/quaternion.hpp>

namespace Engine {

Solid Solid::Box(Vec3 center, Vec3 halfExtents, Quat rotation)
{
    return {Kind::Box, center, rotation, glm::abs(halfExtents)};
}

Solid Solid::Sphere(Vec3 center, float radius)
{
    return {Kind::Capsule, center, {}, Vec3(std::abs(radius))};
}

Solid Solid::Capsule(Vec3 from, Vec3 to, float radius)
{
    Solid solid = Sphere((from + to) * 0.5f, radius);
    if (const Vec3 axis = Normalized(to - from); axis != Vec3{}) {
        solid.rotation = glm::rotation(Axis::Up, axis);
        // Half the height counts the cap too: ends 2 apart with radius 0.5 give 0.5 + 1 = 1.5.
        // Equal ends leave a sphere.
        solid.extents.y += Distance(from, to) / 2;
    }
    return solid;
}

Bounds Solid::WorldBounds() const
{
    const glm::mat3 axes = glm::mat3_cast(rotation);
    // A capsule's bounds are those of its axis, half of which is extents.y - extents.x long, grown
    // by the radius.
    if (kind == Kind::Capsule)
        return {center, glm::abs(axes[1]) * (extents.y - extents.x) + extents.x};
    return {center, glm::abs(axes[0]) * extents.x + glm::abs(axes[1]) * extents.y + glm::abs(axes[2]) * extents.z};
}

Vec3 Collider::ClosestPoint(Vec3 point) const
{
    return BulletShape(WorldSolid()).ClosestPoint(point);
}

void Collider::NotifyChanged()
{
    // A collider out of use has no proxy to refile.
    if (IsActiveAndEnabled())
        Global<CollisionWorld>().Refile(*this);
}

void Collider::OnEnable()
{
    Global<CollisionWorld>().Add(*this);
}

void Collider::OnDisable()
{
    Global<CollisionWorld>().Remove(*this);
}

Solid BoxCollider::WorldSolid() const
{
    return Solid::Box(Object().TransformPoint(center), size * Object().WorldScale() * 0.5f, Object().Rotation());
}

Solid SphereCollider::WorldSolid() const
{
    const Vec3 scale = glm::abs(Object().WorldScale());
    return Solid::Sphere(Object().TransformPoint(center), radius * std::max({scale.x, scale.y, scale.z}));
}

Solid CapsuleCollider::WorldSolid() const
{
    const Vec3 scale = glm::abs(Object().WorldScale());
    const float worldRadius = radius * std::max(scale.x, scale.z);
    // A capsule is never shorter than the sphere of its radius.
    const float halfHeight = std::max(height * scale.y / 2, worldRadius);
    return {Solid::Kind::Capsule,
            Object().TransformPoint(center),
            Object().Rotation(),
            {worldRadius, halfHeight, worldRadius}};
}

} // namespace Engine
