#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <vector>

namespace Engine {

class SceneObject;

/// The pose of a scene object: local to its parent, and derived from that, in the world. Every SceneObject is one.
class Transform {
public:
    Vec3 LocalPosition() const { return local.position; }
    Quat LocalRotation() const { return local.rotation; }
    Vec3 LocalScale() const { return local.scale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return World().position; }
    Quat Rotation() const { return World().rotation; }
    /// The product of the scales from the root down; exact unless an uneven scale lies above a rotation.
    Vec3 WorldScale() const { return World().scale; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetPositionAndRotation(Vec3 position, Quat rotation);
    /// Turns the forward axis to a world point.
    void LookAt(Vec3 point, Vec3 up = Axis::Up);

    Vec3 Forward() const { return Rotation() * Axis::Forward; }
    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }

    const Mat4& LocalToWorld() const;
    /// Local to world, and back. Directions ignore position and scale.
    Vec3 TransformPoint(Vec3 point) const;
    Vec3 InverseTransformPoint(Vec3 point) const;
    /// World to local as one matrix, made afresh at each call: for many points at once, each of which
    /// InverseTransformPoint would carry through every level above. A flattened axis maps every point to its origin.
    Mat4 WorldToLocal() const;
    Vec3 TransformDirection(Vec3 direction) const { return Rotation() * direction; }
    Vec3 InverseTransformDirection(Vec3 direction) const { return glm::inverse(Rotation()) * direction; }

    /// Changes whenever the world pose does, so that a cache can tell that it is stale.
    std::uint32_t PoseVersion() const;

protected:
    Transform() = default;
    ~Transform() = default;

    void InvalidateWorld();

    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;

private:
    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
    };

    const Pose& World() const;

    Pose local;
    mutable Pose world;
    mutable Mat4 matrix{1};
    mutable std::uint32_t version = 0;
    mutable bool worldStale = true;
};

} // namespace Engine
