/*
 * Makes scene objects for the basic shapes, each with a mesh, a renderer and a collider that fit
 * one another. Create ties it together, drawing on three switches over the same PrimitiveType, so
 * a new shape needs a case in each. MeshOf also serves callers that want the mesh alone.
 */
#include "engine/render/Primitives.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"

namespace Engine {

namespace {

constexpr float PlaneSize = 10;
/// Thick enough for a ray or a falling piece not to slip through.
constexpr float PlaneThickness = 0.02f;

std::shared_ptr<const Mesh> SharedMesh(std::string_view name, MeshBuilder& (*build)(MeshBuilder&))
{
    // The mesh is found again by its name, so each shape needs a name of its own.
    return Resources::FindOrMake<Mesh>(name, [build] {
        MeshBuilder builder;
        return build(builder).Build();
    });
}

const char* NameOf(PrimitiveType type)
{
    switch (type) {
    case PrimitiveType::Cube:
        return "Cube";
    case PrimitiveType::Sphere:
        return "Sphere";
    case PrimitiveType::Cylinder:
        return "Cylinder";
    case PrimitiveType::Capsule:
        return "Capsule";
    case PrimitiveType::Plane:
        return "Plane";
    }
    throw std::invalid_argument("Not a primitive shape");
}

void AddCollider(SceneObject& object, PrimitiveType type)
{
    switch (type) {
    case PrimitiveType::Cube:
        object.Add<BoxCollider>(Vec3(1));
        return;
    case PrimitiveType::Sphere:
        object.Add<SphereCollider>(0.5f);
        return;
    case PrimitiveType::Cylinder:
    case PrimitiveType::Capsule:
        // Both meshes reach from y = -1 to 1, hence the height of 2 and a centre at the origin.
        object.Add<CapsuleCollider>(0.5f, 2.f).center = {};
        return;
    case PrimitiveType::Plane:
        // The centre lies at y = -0.01 and half the thickness is 0.01, so the top is level with
        // the drawn plane at 0.
        object.Add<BoxCollider>(Vec3(PlaneSize, PlaneThickness, PlaneSize), Axis::Up * (-PlaneThickness / 2));
        return;
    }
}

} // namespace

std::shared_ptr<const Mesh> Primitives::MeshOf(PrimitiveType type)
{
    switch (type) {
    case PrimitiveType::Cube:
        return Meshes::Cube();
    case PrimitiveType::Sphere:
        return Meshes::Sphere();
    case PrimitiveType::Cylinder:
        return SharedMesh("Engine/Cylinder", [](MeshBuilder& builder) -> MeshBuilder& {
            return builder.Cylinder({0, -1, 0}, {0, 1, 0}, 0.5f, 12);
        });
    case PrimitiveType::Capsule:
        return SharedMesh("Engine/Capsule", [](MeshBuilder& builder) -> MeshBuilder& {
            return builder.Capsule({0, -0.5f, 0}, {0, 0.5f, 0}, 0.5f, 10);
        });
    case PrimitiveType::Plane:
        // Light is worked out at the vertices, so a plane under point lights needs cells of about 2 units.
        return SharedMesh("Engine/Plane10", [](MeshBuilder& builder) -> MeshBuilder& {
            return builder.Plane({}, Vec2(PlaneSize), {5, 5});
        });
    }
    throw std::invalid_argument("Not a primitive shape");
}

SceneObject& Primitives::Create(PrimitiveType type, SceneObject* parent)
{
    // An unknown type makes NameOf throw before there is an object. The object stays inactive
    // until it has both components.
    SceneObject& object = SceneObject::CreateInactive(NameOf(type), parent);
    object.Add<MeshRenderer>(MeshOf(type));
    AddCollider(object, type);
    object.SetActive(true);
    return object;
}

} // namespace Engine
