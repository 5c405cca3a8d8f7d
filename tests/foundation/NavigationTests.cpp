/*
 * Queries a small navigation mesh for sight, reach and random points, and maps world positions to
 * map coordinates. The navigation tests share a floor cut in two by a wall, built anew by the
 * fixture for each test; the map test is plain arithmetic and needs no engine.
 */
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "foundation/util/MapUtils.h"
#include "foundation/util/NavMeshUtils.h"
#include "support/EngineTest.h"

namespace Vardello {
namespace {

/// A floor of 20 x 20 that a wall along x = 5 cuts in two.
class NavigationUtilsTest : public Testing::EngineTest {
protected:
    NavigationUtilsTest()
    {
        // The level is switched on only when floor and wall are both in it, so that the surface
        // starts with the complete geometry.
        SceneObject& level = SceneObject::CreateInactive("Level");
        level.Add<NavMeshSurface>();
        // Lowered by half its thickness, the floor has its top at y = 0, where the queries below
        // are made.
        level.Add<BoxCollider>(Vec3(20, 1, 20), Vec3(0, -0.5f, 0)).isStatic = true;
        level.Add<BoxCollider>(Vec3(0.5f, 3, 20), Vec3(5, 1.5f, 0)).isStatic = true;
        level.SetActive(true);
    }
};

TEST_F(NavigationUtilsTest, WallBlocksSightAndReach)
{
    const Component& unit = SceneObject::Create("Unit").Add<Component>();
    EXPECT_TRUE(NavMeshLos::HasLineOfSight({}, {-8, 0, 3}));
    EXPECT_FALSE(NavMeshLos::HasLineOfSight({}, {8, 0, 3}));
    // Half a unit past the edge at x = -10 still counts as reachable, three units do not. The last
    // point is on the floor but behind the wall.
    EXPECT_TRUE(NavMeshUtils::IsPointReachable(unit, {-10.5f, 0, 0}));
    EXPECT_FALSE(NavMeshUtils::IsPointReachable(unit, {-13, 0, 0}));
    EXPECT_FALSE(NavMeshUtils::IsPointReachable(unit, {8, 0, 0}));
}

TEST_F(NavigationUtilsTest, RandomPointsStayInTheirShapeAndFallBackToTheMeshThenTheCentre)
{
    using namespace NavMeshSamplingUtils;
    for (int i = 0; i < 20; ++i) {
        EXPECT_LE(Length(Flat(RandomPointInCircleOnNavMesh({}, 2))), 2);
        // The size is the full extent, so a point lies within 1 and 5 of the centre.
        const Vec3 point = glm::abs(RandomPointInRectangleOnNavMesh({}, {2, 10}));
        EXPECT_TRUE(point.x <= 1 && point.z <= 5);
    }
    // This rectangle lies wholly off the floor, and the point lands on the mesh's edge about 6.5
    // away. One unit further out nothing is found and the centre comes back as given.
    EXPECT_NEAR(RandomPointInRectangleOnNavMesh({-16, 0, 0}, {4, 10}, 0).x, -9.5f, 0.3f);
    EXPECT_EQ(RandomPointInRectangleOnNavMesh({-17, 0, 0}, {4, 10}, 0), Vec3(-17, 0, 0));
}

TEST(MapUtilsTest, PositionsAreClampedAndAnEmptyAxisGivesTheMiddle)
{
    // (0 + 10) / 40 is 0.25, and 25 / 10 is clamped to 1.
    EXPECT_EQ(MapUtils::WorldToMapNormalized({-10, 0, 40, 10}, {0, 25}), Vec2(0.25f, 1));
    EXPECT_EQ(MapUtils::WorldToMapNormalized({0, 0, 0, 10}, {7, -1}), Vec2(0.5f, 0));
}

} // namespace
} // namespace Vardello
