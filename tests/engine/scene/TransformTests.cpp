/*
 * Checks that the world-to-local matrix of nested objects agrees with `InverseTransformPoint`,
 * point by point, and that it reverses `TransformPoint`. The chain of three objects includes one
 * with a scale of zero, for which an ordinary matrix inverse does not exist.
 */
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

namespace {

using namespace Engine;

using TransformTest = Testing::EngineTest;

TEST_F(TransformTest, TheWorldToLocalMatrixTakesEveryPointWhereInverseTransformPointDoes)
{
    // Three levels, each moved, turned and unevenly scaled; the lowest flattens an axis, as a hidden label does.
    SceneObject& root = SceneObject::Create("Root");
    root.SetLocalPosition({3, -2, 7});
    root.SetLocalRotation(glm::angleAxis(0.7f, glm::normalize(Vec3(1, 2, 3))));
    root.SetLocalScale(Vec3(2, 0.5f, 1.5f));
    SceneObject& middle = root.AddChild("Middle", {-1, 4, 0.5f});
    middle.SetLocalRotation(glm::angleAxis(-1.9f, Axis::Up));
    middle.SetLocalScale(Vec3(0.25f, 3, 1));
    SceneObject& flat = middle.AddChild("Flat", {0.2f, 0, -6});
    flat.SetLocalRotation(glm::angleAxis(2.4f, Axis::Forward));
    flat.SetLocalScale(Vec3(1.5f, 0, 0.8f));

    for (const SceneObject* level : {&root, &middle, &flat})
        for (const Vec3& point : {Vec3(), Vec3(1, 2, 3), Vec3(-40, 0.5f, 12), Vec3(1e3f, -2e3f, 5e2f)}) {
            const Vec3 expected = level->InverseTransformPoint(point);
            const Vec3 mapped(level->WorldToLocal() * Vec4(point, 1));
            // The tolerance grows with the value: near 0 it is 0.0001, near 1000 about 0.1,
            // because float error grows too.
            for (int axis = 0; axis < 3; ++axis)
                EXPECT_NEAR(mapped[axis], expected[axis], 1e-4f * (1 + std::abs(expected[axis])))
                    << level->Name() << " axis " << axis << " of " << point.x << ", " << point.y << ", " << point.z;
        }
    // And it undoes the object's own pose.
    const Vec3 local(0.3f, 0, -2);
    // The local point has y = 0 since the flattened axis loses any other y, which could not be
    // recovered.
    const Vec3 back(flat.WorldToLocal() * Vec4(flat.TransformPoint(local), 1));
    EXPECT_NEAR(glm::distance(back, local), 0, 1e-4f);
}

} // namespace
