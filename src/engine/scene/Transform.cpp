/*
 * Stores the local pose and derives the world pose lazily. Setters only mark this object and those
 * below it as stale; a later read of the world pose goes through World(), which refreshes the
 * ancestors first and then caches the result. This rests on one invariant: below a stale object,
 * everything is stale too.
 */
#include "engine/scene/Transform.h"

#include "engine/scene/SceneObject.h"

namespace Engine {

void Transform::SetLocalPosition(Vec3 position)
{
    if (std::exchange(local.position, position) != position)
        InvalidateWorld();
}

void Transform::SetLocalRotation(Quat rotation)
{
    if (std::exchange(local.rotation, rotation) != rotation)
        InvalidateWorld();
}

void Transform::SetLocalScale(Vec3 scale)
{
    if (std::exchange(local.scale, scale) != scale)
        InvalidateWorld();
}

void Transform::SetPosition(Vec3 position)
{
    SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(Quat rotation)
{
    // The conjugate undoes the parent's turn, being the inverse of a unit quaternion: under a
    // parent at 90 degrees, a wanted 120 about the same axis is stored as 30. Normalizing keeps
    // rounding errors from building up.
    SetLocalRotation(glm::normalize(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation));
}

void Transform::SetPositionAndRotation(Vec3 position, Quat rotation)
{
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::LookAt(Vec3 point, Vec3 up)
{
    SetRotation(LookRotation(point - Position(), up));
}

const Mat4& Transform::LocalToWorld() const
{
    World();
    return matrix;
}

Vec3 Transform::TransformPoint(Vec3 point) const
{
    return Vec3(LocalToWorld() * Vec4(point, 1));
}

Vec3 Transform::InverseTransformPoint(Vec3 point) const
{
    // The levels above are undone first, from the root down, then position, rotation and scale
    // here: at x = 10 with scale 2, no rotation and no parent, 14 becomes 4 and then 2.
    const Vec3 inParent = parent ? parent->InverseTransformPoint(point) : point;
    Vec3 result = glm::conjugate(local.rotation) * (inParent - local.position);
    // Every point of a flattened axis is its origin.
    for (int axis = 0; axis < 3; ++axis)
        result[axis] = local.scale[axis] != 0 ? result[axis] / local.scale[axis] : 0;
    return result;
}

Mat4 Transform::WorldToLocal() const
{
    Mat4 toLocal(1);
    for (const Transform* level = this; level; level = level->parent) {
        const Vec3 scale = level->local.scale;
        const Vec3 inverseScale(scale.x != 0 ? 1 / scale.x : 0, scale.y != 0 ? 1 / scale.y : 0,
                                scale.z != 0 ? 1 / scale.z : 0);
        // Unrotated, then each row divided by its scale.
        glm::mat3 axes = glm::mat3_cast(glm::conjugate(level->local.rotation));
        for (int axis = 0; axis < 3; ++axis)
            axes[axis] *= inverseScale;
        const Vec3 shift = axes * -level->local.position;
        // Multiplied on the right while walking up, so the root's inverse acts on a point first
        // and this object's own acts last.
        toLocal = toLocal * Mat4(Vec4(axes[0], 0), Vec4(axes[1], 0), Vec4(axes[2], 0), Vec4(shift, 1));
    }
    return toLocal;
}

// Refreshes first, because the count moves only when a stale pose is recomputed; several sets
// between two reads add just one.
std::uint32_t Transform::PoseVersion() const
{
    World();
    return version;
}

void Transform::InvalidateWorld()
{
    // Nothing below a stale object is fresh, so the walk can stop there.
    if (std::exchange(worldStale, true))
        return;
    for (Transform* child : children)
        child->InvalidateWorld();
}

const Transform::Pose& Transform::World() const
{
    if (!worldStale)
        return world;
    matrix = ComposeMatrix(local.position, local.rotation, local.scale);
    world = local;
    if (const Transform* above = parent) {
        // This call also brings the parent's matrix up to date, so it must come before the matrix
        // is used below.
        const Pose& base = above->World();
        matrix = above->matrix * matrix;
        world = {Vec3(matrix[3]), base.rotation * local.rotation, base.scale * local.scale};
    }
    worldStale = false;
    ++version;
    return world;
}

} // namespace Engine
