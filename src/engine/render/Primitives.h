#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

/// The unit shapes that greybox scenery is made of, each about its object's origin.
enum class PrimitiveType {
    /// 1 unit along each edge.
    Cube,
    /// 1 unit across.
    Sphere,
    /// 2 units tall along y and 1 unit across.
    Cylinder,
    /// 2 units tall along y from tip to tip and 1 unit across.
    Capsule,
    /// 10 x 10 units in the xz plane, facing up.
    Plane,
};

namespace Primitives {

/// The shared white mesh of a shape.
std::shared_ptr<const Mesh> MeshOf(PrimitiveType type);
/// A new object named "Cube", "Sphere", "Cylinder", "Capsule" or "Plane" under the parent (or at the top of the scene),
/// active unless its parent is not. It draws the shape with a MeshRenderer in the shared white lit material, which a
/// caller replaces rather than changes, and carries the shape's collider: a box for the cube and the plane (a thin
/// one), a sphere, and a capsule for both the capsule and the cylinder.
SceneObject& Create(PrimitiveType type, SceneObject* parent = nullptr);

} // namespace Primitives

} // namespace Engine
