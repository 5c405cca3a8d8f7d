/*
 * Gives a Solid a Bullet shape and pose, and answers overlap, closest-point and ray queries with
 * them. Exactly one of the box and the capsule exists, chosen in the constructor, and the queries
 * branch on which. Boxes are mostly handled by arithmetic in their own space, capsules by their
 * axis and radius. A ray that starts inside either kind hits nothing.
 */
#include "engine/physics/BulletShape.h"

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>
#include <LinearMath/btAabbUtil2.h>

namespace Engine {

namespace {

/// Lets a ray that runs along the ground meet a wall that stands exactly on it.
constexpr float GrazingTolerance = 1e-4f;

} // namespace

BulletShape::BulletShape(const Solid& solid) : solid(solid), pose(ToBullet(solid.rotation), ToBullet(solid.center))
{
    // The margin would otherwise round the box's corners in distance tests. For a capsule Bullet
    // wants the length between the cap centres: radius 0.5 and half height 1 give 2 * (1 - 0.5) =
    // 1.
    if (solid.kind == Solid::Kind::Box)
        box.emplace(ToBullet(solid.extents)).setMargin(0);
    else
        capsule.emplace(solid.extents.x, 2 * (solid.extents.y - solid.extents.x));
}

btConvexShape& BulletShape::Shape()
{
    if (box)
        return *box;
    return *capsule;
}

bool BulletShape::Touches(BulletShape& other)
{
    btGjkEpaSolver2::sResults gap;
    const btVector3 guess = ToBullet(solid.center - other.solid.center);
    // The solver ignores margins and sees a capsule as its bare axis, so the rounding of both
    // shapes is allowed for afterwards. It returns false when the cores themselves overlap.
    const bool apart = btGjkEpaSolver2::Distance(&Shape(), pose, &other.Shape(), other.pose, guess, gap);
    return !apart || gap.distance <= Rounding() + other.Rounding();
}

Vec3 BulletShape::ClosestPoint(Vec3 point)
{
    // Clamped in the box's own space, so a point inside stays where it is.
    if (box)
        return FromBullet(
            pose(ToBullet(glm::clamp(FromBullet(pose.invXform(ToBullet(point))), -solid.extents, solid.extents))));

    const Vec3 axis = solid.rotation * Axis::Up;
    const float reach = capsule->getHalfHeight();
    const Vec3 onAxis = solid.center + axis * Clamp(glm::dot(point - solid.center, axis), -reach, reach);
    // Returning an inner point as it is also spares normalizing a zero vector for one on the axis.
    return Distance(point, onAxis) <= Rounding() ? point : onAxis + Normalized(point - onAxis) * Rounding();
}

std::optional<BulletShape::Hit> BulletShape::Raycast(const Ray& ray, float length)
{
    if (box)
        return RaycastBox(ray, length);
    // The exact comparison works because ClosestPoint hands back an inner point unchanged.
    if (ClosestPoint(ray.origin) == ray.origin)
        return std::nullopt;

    const btTransform from(btQuaternion::getIdentity(), ToBullet(ray.origin));
    const btTransform to(btQuaternion::getIdentity(), ToBullet(ray.PointAt(length)));
    // Only fills a parameter; the shape and pose are passed separately.
    btCollisionObject object;
    btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
    btCollisionWorld::rayTestSingle(from, to, &object, &Shape(), pose, result);
    if (!result.hasHit())
        return std::nullopt;
    return Hit{result.m_closestHitFraction * length, FromBullet(result.m_hitNormalWorld)};
}

std::optional<BulletShape::Hit> BulletShape::RaycastBox(const Ray& ray, float length) const
{
    // In the box's own space its faces line up with the axes. Turning the ray keeps its length, so
    // the fraction holds in the world too.
    const btVector3 from = pose.invXform(ToBullet(ray.origin));
    const btVector3 to = pose.invXform(ToBullet(ray.PointAt(length)));
    const btVector3 extents = ToBullet(solid.extents + GrazingTolerance);
    // Goes in as the farthest fraction to accept and comes out as that of the hit.
    btScalar fraction = 1;
    btVector3 faceAxis;
    if (TestPointAgainstAabb2(-extents, extents, from) || !btRayAabb(from, to, -extents, extents, fraction, faceAxis))
        return std::nullopt;

    const Vec3 normal = solid.rotation * FromBullet(faceAxis);
    // The normal is turned to face against the ray. A fraction of 0.25 on a length of 8 is a hit
    // at 2.
    return Hit{fraction * length, glm::dot(normal, ray.direction) > 0 ? -normal : normal};
}

} // namespace Engine
