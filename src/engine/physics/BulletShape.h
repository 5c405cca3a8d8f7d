#pragma once

// Private to the physics folder: this header brings in Bullet.
#include "engine/physics/Collider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>
#include <BulletCollision/CollisionShapes/btCapsuleShape.h>

#include <optional>

namespace Engine {

inline btVector3 ToBullet(Vec3 v)
{
    return {v.x, v.y, v.z};
}

inline btQuaternion ToBullet(Quat q)
{
    return {q.x, q.y, q.z, q.w};
}

inline Vec3 FromBullet(const btVector3& v)
{
    return {v.x(), v.y(), v.z()};
}

/// A Solid as Bullet sees it, and the exact tests on it.
class BulletShape {
public:
    struct Hit {
        float distance;
        Vec3 normal;
    };

    explicit BulletShape(const Solid& solid);

    btConvexShape& Shape();
    const btTransform& Pose() const { return pose; }

    bool Touches(BulletShape& other);
    Vec3 ClosestPoint(Vec3 point);
    /// Nothing when the ray misses, or starts inside.
    std::optional<Hit> Raycast(const Ray& ray, float length);

private:
    /// Bullet measures from a core, which is a capsule's axis or a whole box; this is the rest.
    float Rounding() const { return capsule ? solid.extents.x : 0; }
    std::optional<Hit> RaycastBox(const Ray& ray, float length) const;

    Solid solid;
    btTransform pose;
    std::optional<btBoxShape> box;
    std::optional<btCapsuleShape> capsule;
};

} // namespace Engine
