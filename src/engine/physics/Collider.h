#pragma once

#include "engine/core/Event.h"
#include "engine/core/Geometry.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A convex solid in the world: a box, or a capsule along its y axis. A sphere is a capsule without length.
struct Solid {
    enum class Kind { Box, Capsule };

    Kind kind = Kind::Box;
    Vec3 center;
    Quat rotation;
    /// Half the size of the box around it; x is a capsule's radius.
    Vec3 extents;

    static Solid Box(Vec3 center, Vec3 halfExtents, Quat rotation = {});
    static Solid Sphere(Vec3 center, float radius);
    /// Between the centres of its two caps.
    static Solid Capsule(Vec3 from, Vec3 to, float radius);

    Bounds WorldBounds() const;
};

/// A shape that physics queries find, on its object's layer, while the component is active and enabled.
/// It follows its object's pose and scale. Set the fields before the first query that should see it.
class Collider : public Component {
public:
    /// A trigger blocks nothing, and reports the solid colliders that enter and leave it.
    bool isTrigger = false;
    /// Level geometry: it is never moved, sets off no trigger, stops debris and shapes the navigation mesh.
    bool isStatic = false;
    /// In the object's local space.
    Vec3 center;

    /// Raised on a trigger in a fixed step. A collider that is switched off inside it leaves; a destroyed one, and
    /// those inside a trigger that is itself switched off, are forgotten without notice.
    Event<Collider&> OnTriggerEnter;
    Event<Collider&> OnTriggerExit;

    /// The shape as it stands in the world now.
    virtual Solid WorldSolid() const = 0;
    Bounds WorldBounds() const { return WorldSolid().WorldBounds(); }
    /// The point of the solid nearest to the given one, which is that point itself when it is inside.
    Vec3 ClosestPoint(Vec3 point) const;
    /// Call after changing a field of a collider that is in use, or after moving a static one.
    void NotifyChanged();

private:
    void OnEnable() final;
    void OnDisable() final;

    friend class CollisionWorld;
    int proxy = -1;
};

class BoxCollider final : public Collider {
public:
    BoxCollider() = default;
    explicit BoxCollider(Vec3 boxSize, Vec3 localCenter = {}) : size(boxSize) { center = localCenter; }

    Vec3 size{1};

    Solid WorldSolid() const override;
};

class SphereCollider final : public Collider {
public:
    SphereCollider() = default;
    explicit SphereCollider(float sphereRadius, Vec3 localCenter = {}) : radius(sphereRadius) { center = localCenter; }

    float radius = 0.5f;

    Solid WorldSolid() const override;
};

/// Upright in its object's local space.
class CapsuleCollider final : public Collider {
public:
    CapsuleCollider() = default;
    /// A capsule that stands on its object's origin.
    CapsuleCollider(float capsuleRadius, float capsuleHeight) : radius(capsuleRadius), height(capsuleHeight)
    {
        center.y = height / 2;
    }

    float radius = 0.5f;
    /// From tip to tip.
    float height = 2;

    Solid WorldSolid() const override;
};

} // namespace Engine
