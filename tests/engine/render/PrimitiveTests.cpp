/*
 * Checks that a primitive's drawn size, collider and name agree, and that its collider follows the
 * active state of its parent. Rays cast from above find the shapes, so the physics answers are
 * compared with the sizes in the table.
 */
#include "engine/render/Primitives.h"

#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

using PrimitiveTest = Testing::EngineTest;

TEST_F(PrimitiveTest, EachShapeIsCoveredByItsOwnCollider)
{
    const struct {
        PrimitiveType type;
        const char* name;
        Vec3 size;
    } cases[] = {
        {PrimitiveType::Cube, "Cube", {1, 1, 1}},         {PrimitiveType::Sphere, "Sphere", {1, 1, 1}},
        {PrimitiveType::Cylinder, "Cylinder", {1, 2, 1}}, {PrimitiveType::Capsule, "Capsule", {1, 2, 1}},
        {PrimitiveType::Plane, "Plane", {10, 0, 10}},
    };
    SceneObject& parent = SceneObject::Create("Parent");
    float x = 0;
    for (const auto& [type, name, size] : cases) {
        SceneObject& shape = Primitives::Create(type, &parent);
        shape.SetPosition({x, 5, 0});
        EXPECT_EQ(shape.Name(), name);
        EXPECT_EQ(shape.Parent(), &parent);

        const Bounds drawn = shape.Get<MeshRenderer>().WorldBounds();
        // Round shapes are polygons inside their circles.
        EXPECT_LT(Distance(drawn.Size(), size), 0.06f) << name;
        EXPECT_LT(Distance(shape.Get<Collider>().WorldBounds().Size(), size), 0.03f) << name;
        // The ray starts at 20 and must stop on top of the shape: 5.5 for the cube, 6 for the
        // capsule, 5 for the flat plane.
        const auto hit = Physics::Raycast({x, 20, 0}, -Axis::Up, 30);
        // Stops the test here, because the hit is dereferenced next.
        ASSERT_TRUE(hit) << name;
        EXPECT_EQ(&hit->collider->Object(), &shape);
        EXPECT_NEAR(hit->point.y, shape.Position().y + size.y / 2, 0.01f) << name;
        // Wider than the ten metres of the plane, so no ray meets a neighbour.
        x += 12;
    }
}

TEST_F(PrimitiveTest, AShapeUnderAnInactiveParentWaitsForIt)
{
    SceneObject& parent = SceneObject::CreateInactive("Template");
    SceneObject& shape = Primitives::Create(PrimitiveType::Cube, &parent);
    // The shape's own flag is on; the parent alone keeps its collider out of the physics.
    EXPECT_TRUE(shape.IsActiveSelf());
    EXPECT_FALSE(Physics::Raycast({0, 5, 0}, -Axis::Up, 10));
    parent.SetActive(true);
    EXPECT_TRUE(Physics::Raycast({0, 5, 0}, -Axis::Up, 10));
}

} // namespace
