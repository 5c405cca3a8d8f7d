/*
 * Checks two geometric questions: whether a wall on a given layer mask stands between two points,
 * and whether two boxes overlap on the ground plane. Height plays no part in either.
 */
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "legacy/units/systems/UnitSight.h"
#include "support/EngineTest.h"

namespace Testing {
namespace {

using namespace Content::Scripts::Systems;
using Engine::Vec3;

using UnitSightTest = EngineTest;

TEST_F(UnitSightTest, AWallOnTheMaskBetweenTheTwoHidesTheTargetAtAnyHeight)
{
    Engine::SceneObject& wall = Engine::SceneObject::Create("Wall");
    wall.SetPosition({5, 1, 0});
    wall.Add<Engine::BoxCollider>(Vec3(1, 2, 6)).isStatic = true;
    wall.SetLayer(Engine::Layers::Named("Obstacles"));
    // The step lets the physics take in the new wall before sight is tested against it.
    Step();
    const Engine::LayerMask walls = Engine::Layers::Mask({"Obstacles"});

    EXPECT_FALSE(IsTargetVisible({0, 1, 0}, {10, 1, 0}, walls));
    // A straight line to height 8 would cross x = 5 at 1 + 7 * 0.5 = 4.5, well above the wall, yet
    // the target stays hidden.
    EXPECT_FALSE(IsTargetVisible({0, 1, 0}, {10, 8, 0}, walls));
    EXPECT_TRUE(IsTargetVisible({0, 1, 0}, {10, 1, 0}, ~walls));
    EXPECT_TRUE(IsTargetVisible({0, 1, 0}, {3, 1, 0}, walls));
    EXPECT_TRUE(IsTargetVisible({0, 1, 0}, {0, 1, 20}, walls));
    // The target is straight above the viewer, so there is no distance on the ground for a wall to
    // stand in.
    EXPECT_TRUE(IsTargetVisible({0, 1, 0}, {0, 4, 0}, walls));
}

TEST(UnitSightBoxTest, BoxesOverlapOnTheGroundOnlyWhenBothAxesOverlapStrictly)
{
    // The second and fourth arguments are half sizes: the boxes reach 1 + 1 = 2 towards each
    // other, so centres 1.9 apart overlap and centres exactly 2 apart only touch, which does not
    // count.
    EXPECT_TRUE(IsBoxBoxIntersectXZ({0, 0, 0}, {1, 0, 1}, {1.9f, 50, 0}, {1, 0, 1}));
    EXPECT_FALSE(IsBoxBoxIntersectXZ({0, 0, 0}, {1, 0, 1}, {2, 0, 0}, {1, 0, 1}));
    EXPECT_FALSE(IsBoxBoxIntersectXZ({0, 0, 0}, {1, 0, 1}, {0, 0, 2.5f}, {1, 0, 1}));
}

} // namespace
} // namespace Testing
