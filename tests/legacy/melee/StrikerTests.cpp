#include "engine/physics/Collider.h"
#include "engine/render/DebugLines.h"
#include "engine/render/GroundTelegraph.h"
#include "engine/scene/SceneObject.h"
#include "legacy/melee/NonTargetShapes.h"
#include "legacy/melee/Striker.h"
#include "support/EngineTest.h"

#include <fmt/format.h>

using namespace Melee;
using Engine::SceneObject;
using Engine::Vec3;

namespace {

class StrikerTest : public Testing::EngineTest {
protected:
    /// A post with a small box body at the point.
    static SceneObject& Post(Vec3 at)
    {
        SceneObject& post = SceneObject::Create("Post");
        post.SetPosition(at);
        post.Add<Engine::BoxCollider>(Vec3(0.2f));
        return post;
    }
    static Striker& MakeStriker(std::shared_ptr<TStrikerShape> shape)
    {
        SceneObject& object = SceneObject::CreateInactive("Striker");
        Striker& striker = object.Add<Striker>();
        striker.m_Shape = std::move(shape);
        object.SetActive(true);
        return striker;
    }
    /// A striker whose shape is configured at the origin, then moved away: a shape that detects around the point fixed
    /// by its configuration must not follow it.
    static Striker& ConfiguredAtOrigin(std::shared_ptr<TStrikerShape> shape, const TStrikerShapeConfig& config)
    {
        Striker& striker = MakeStriker(std::move(shape));
        striker.Configure(config);
        striker.Object().SetPosition({0, 0, 10});
        return striker;
    }
};

TEST_F(StrikerTest, TheSweepFindsWhatAFastBlowPassesOnce)
{
    SceneObject& post = Post({0, 0, 2});
    auto sphere = std::make_shared<StrikerSphere>();
    sphere->m_Radius = 0.3f;
    Striker& striker = MakeStriker(sphere);
    striker.Object().SetPosition({0, 0, 4});
    sphere->Start(striker.Object());
    // Standing still queries only where it is.
    EXPECT_TRUE(striker.OnUpdate(3).empty());
    // From z 4 to z 0 in one step: the post at z 2 lies between the two poses.
    striker.Object().SetPosition({0, 0, 0});
    EXPECT_TRUE(striker.OnUpdate(0).empty());
    striker.Object().SetPosition({0, 0, 4});
    const std::vector<StrikeOutput> swept = striker.OnUpdate(4);
    ASSERT_EQ(swept.size(), 1U);
    EXPECT_EQ(swept[0].Object.Get(), &post);
    EXPECT_EQ(swept[0].Point, Vec3(0, 0, 2));
    EXPECT_EQ(striker.Phase(), StrikerPhases::Collect);

    striker.SetEnabled(false);
    EXPECT_TRUE(striker.OnUpdate(4).empty());
    EXPECT_EQ(striker.Phase(), StrikerPhases::Disabled);
}

TEST_F(StrikerTest, AConfigurationHoldsUntilTheStrikeStopsAndOnlyWhileIdle)
{
    auto sphere = std::make_shared<StrikerSphere>();
    Striker& striker = MakeStriker(sphere);
    SphereStrikerShapeConfig config;
    config.radius = 0.3f;
    striker.Configure(config);
    sphere->Start(striker.Object());
    EXPECT_FLOAT_EQ(sphere->Radius(), 0.3f);
    striker.OnUpdate(1);
    config.radius = 2;
    striker.Configure(config);
    EXPECT_FLOAT_EQ(sphere->Radius(), 0.3f);
    striker.OnStop();
    EXPECT_FLOAT_EQ(sphere->Radius(), 0.5f);
    EXPECT_EQ(striker.Phase(), StrikerPhases::None);
    ConeStrikerShapeConfig cone;
    cone.strikerKey = "slam";
    try {
        striker.Configure(cone);
        ADD_FAILURE() << "a cone's sizes were taken by a sphere";
    } catch (const std::invalid_argument& error) {
        EXPECT_EQ(std::string(error.what()), fmt::format("invalid config type for the striker '{}' on '{}' "
                                                         "(configuration for 'slam')",
                                                         striker.Key(), striker.Object().Name()));
    }
}

TEST_F(StrikerTest, AConeAcceptsWhatLiesWithinItsWholeAngleAroundTheFixedPoint)
{
    struct Case {
        float degreesOff;
        bool found;
    };
    for (const Case& test : {Case{55, true}, Case{70, false}}) {
        auto cone = std::make_shared<StrikerCone>();
        ConeStrikerShapeConfig config;
        config.angle = 60;
        config.length = 3;
        Striker& striker = ConfiguredAtOrigin(cone, config);
        const float radians = test.degreesOff * Engine::DegToRad;
        SceneObject& post = Post({2 * std::sin(radians), 0, 2 * std::cos(radians)});
        cone->Start(striker.Object());
        EXPECT_EQ(striker.OnUpdate(1).size(), test.found ? 1U : 0U) << test.degreesOff;
        post.DestroyNow();
        striker.Object().DestroyNow();
    }
}

TEST_F(StrikerTest, ACapsuleFindsWhatLiesAlongItsTurnedAxisAndNamesTheNearestPointOfIt)
{
    auto capsule = std::make_shared<StrikerCapsule>();
    capsule->m_Height = 2;
    capsule->m_Radius = 0.2f;
    Striker& striker = MakeStriker(capsule);
    striker.Object().SetRotation(Engine::Euler(0, 90, 0));
    const Vec3 axis = striker.Object().Rotation() * Engine::Axis::Right;
    struct Case {
        Vec3 at;
        bool found;
        Vec3 point;
    };
    // Beside the axis, just past its end (the point stops at the end), and beyond the cap.
    const Case cases[] = {{axis * 0.8f + Vec3(0, 0.1f, 0), true, axis * 0.8f},
                          {axis * -1.15f + Vec3(0, 0.1f, 0), true, axis * -1.f},
                          {axis * 1.5f, false, {}}};
    for (const Case& test : cases) {
        SceneObject& post = Post(test.at);
        capsule->Start(striker.Object());
        const std::vector<StrikeOutput> found = striker.OnUpdate(1);
        ASSERT_EQ(found.size(), test.found ? 1U : 0U) << test.at.x << " " << test.at.z;
        if (test.found) {
            EXPECT_NEAR(Engine::Distance(found[0].Point, test.point), 0, 1e-4f);
        }
        post.DestroyNow();
    }
    // Along the striker's own right the capsule no longer reaches.
    SceneObject& aside = Post(Engine::Axis::Right * 0.8f);
    capsule->Start(striker.Object());
    EXPECT_TRUE(striker.OnUpdate(1).empty());
    aside.DestroyNow();
}

TEST_F(StrikerTest, ARectangleReachesAheadOfItsFixedPointWithTheConfiguredSizeUntilItStops)
{
    auto box = std::make_shared<StrikerRectangleNonTarget>();
    RectangleNonTargetStrikerShapeConfig config;
    config.width = 2;
    config.length = 4;
    Striker& striker = ConfiguredAtOrigin(box, config);
    SceneObject& far = Post({0.9f, 0.5f, 3.5f});
    SceneObject& behind = Post({0, 0.5f, -0.5f});
    box->Start(striker.Object());
    std::vector<StrikeOutput> found = striker.OnUpdate(1);
    ASSERT_EQ(found.size(), 1U);
    EXPECT_EQ(found[0].Object.Get(), &far);
    // The section's turn turns the box about the fixed point: now it reaches back.
    striker.Object().SetRotation(Engine::Euler(0, 180, 0));
    found = striker.OnUpdate(0);
    ASSERT_EQ(found.size(), 1U);
    EXPECT_EQ(found[0].Object.Get(), &behind);
    // Stopped, it is its editor size again, 1 by 2, which no longer reaches the far post.
    striker.OnStop();
    striker.Object().SetRotation(Engine::Euler(0, 0, 0));
    box->Start(striker.Object());
    EXPECT_FLOAT_EQ(box->Width(), 1);
    EXPECT_FLOAT_EQ(box->Length(), 2);
    EXPECT_TRUE(striker.OnUpdate(0).empty());
}

TEST_F(StrikerTest, ATelegraphFillsOverItsTimeAndThenLeavesTheVisualizePhase)
{
    auto sphere = std::make_shared<StrikerSphereNonTarget>();
    SceneObject& disc = SceneObject::Create("Disc");
    sphere->m_CircleRegion = &disc.Add<Engine::GroundTelegraph>();
    Striker& striker = MakeStriker(sphere);
    SphereNonTargetStrikerShapeConfig config;
    config.radius = 1.5f;
    striker.Configure(config);
    striker.StartVisualize(0.5f);
    EXPECT_EQ(striker.Phase(), StrikerPhases::Visualize);
    EXPECT_TRUE(sphere->m_CircleRegion->IsEnabled());
    EXPECT_FLOAT_EQ(sphere->m_CircleRegion->radius, 1.5f);
    RunFor(0.25f);
    EXPECT_NEAR(sphere->m_CircleRegion->fill, 0.5f, 0.05f);
    RunFor(0.35f);
    EXPECT_EQ(striker.Phase(), StrikerPhases::StopVisualize);
    EXPECT_FALSE(sphere->m_CircleRegion->IsEnabled());
    // A telegraph of no time is full at its first tick.
    striker.ManuallyStop();
    striker.StartVisualize(0);
    Step();
    EXPECT_EQ(striker.Phase(), StrikerPhases::StopVisualize);
}

} // namespace

TEST_F(StrikerTest, TheDeveloperDrawingShowsTheSweptPosesAndOnlyWhenSwitchedOn)
{
    using Engine::DebugLines::Count;
    auto sphere = std::make_shared<StrikerSphere>();
    Striker& striker = MakeStriker(sphere);
    const std::shared_ptr<IStrikerShape> shape = sphere;
    constexpr int OCTAHEDRON = 12;

    // At rest, one pose; while collecting, the poses swept by the latest step and then the present one.
    int before = Count();
    shape->DrawDebug(striker.Object());
    EXPECT_EQ(Count() - before, OCTAHEDRON);
    shape->Start(striker.Object());
    striker.Object().SetPosition({0, 0, 2});
    shape->Collect(striker.Object(), Engine::Layers::All, 4, striker.m_ID, "");
    before = Count();
    shape->DrawDebug(striker.Object());
    EXPECT_EQ(Count() - before, 5 * OCTAHEDRON);
    // A shape that stood still draws its first pose once, as the sweep queries it once.
    shape->Collect(striker.Object(), Engine::Layers::All, 4, striker.m_ID, "");
    before = Count();
    shape->DrawDebug(striker.Object());
    EXPECT_EQ(Count() - before, 2 * OCTAHEDRON);

    // The lines last a frame; the striker draws its shape and its trail's edge after each frame while the developer
    // switch is on.
    Step();
    EXPECT_EQ(Count(), 0);
    striker.ShowStrikerDebug(true);
    Step();
    EXPECT_EQ(Count(), 2 * OCTAHEDRON + 1);
}

TEST_F(StrikerTest, EachShapeDrawsItsOwnOutline)
{
    using Engine::DebugLines::Count;
    auto capsule = std::make_shared<StrikerCapsule>();
    auto cone = std::make_shared<StrikerCone>();
    auto box = std::make_shared<StrikerRectangleNonTarget>();
    // Rings of 24 and four sides; two edges, a chord, a centre line and an arc of 16; two wire boxes.
    const std::vector<std::pair<std::shared_ptr<TStrikerShape>, int>> cases{{capsule, 52}, {cone, 20}, {box, 24}};
    for (const auto& [shape, lines] : cases) {
        Striker& striker = MakeStriker(shape);
        const int before = Count();
        shape->DrawDebug(striker.Object());
        EXPECT_EQ(Count() - before, lines);
    }
    // A capsule with no valid axis has no outline either.
    capsule->m_Direction = static_cast<StrikerCapsule::Direction>(3);
    EXPECT_THROW(capsule->DrawDebug(MakeStriker(capsule).Object()), std::out_of_range);
}
