#include "engine/physics/Collider.h"
#include "engine/render/GroundTelegraph.h"
#include "engine/scene/SceneObject.h"
#include "legacy/melee/NonTargetShapes.h"
#include "legacy/melee/Striker.h"
#include "support/EngineTest.h"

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
    EXPECT_FLOAT_EQ(sphere->Radius, 0.3f);
    striker.OnUpdate(1);
    config.radius = 2;
    striker.Configure(config);
    EXPECT_FLOAT_EQ(sphere->Radius, 0.3f);
    striker.OnStop();
    EXPECT_FLOAT_EQ(sphere->Radius, 0.5f);
    EXPECT_EQ(striker.Phase(), StrikerPhases::None);
    EXPECT_THROW(striker.Configure(ConeStrikerShapeConfig()), std::invalid_argument);
}

TEST_F(StrikerTest, AConeAcceptsWhatLiesWithinItsWholeAngleAroundTheFixedPoint)
{
    struct Case {
        float degreesOff;
        bool found;
    };
    for (const Case& test : {Case{55, true}, Case{70, false}}) {
        auto cone = std::make_shared<StrikerCone>();
        Striker& striker = MakeStriker(cone);
        ConeStrikerShapeConfig config;
        config.angle = 60;
        config.length = 3;
        striker.Configure(config);
        const float radians = test.degreesOff * Engine::DegToRad;
        SceneObject& post = Post({2 * std::sin(radians), 0, 2 * std::cos(radians)});
        // Moving the striker after the configuration leaves the detection where it was.
        striker.Object().SetPosition({0, 0, 10});
        cone->Start(striker.Object());
        EXPECT_EQ(striker.OnUpdate(1).size(), test.found ? 1U : 0U) << test.degreesOff;
        post.DestroyNow();
        striker.Object().DestroyNow();
    }
}

TEST_F(StrikerTest, ATelegraphFillsOverItsTimeAndThenLeavesTheVisualizePhase)
{
    auto sphere = std::make_shared<StrikerSphereNonTarget>();
    SceneObject& disc = SceneObject::Create("Disc");
    sphere->m_Telegraph = &disc.Add<Engine::GroundTelegraph>();
    Striker& striker = MakeStriker(sphere);
    SphereNonTargetStrikerShapeConfig config;
    config.radius = 1.5f;
    striker.Configure(config);
    striker.StartVisualize(0.5f);
    EXPECT_EQ(striker.Phase(), StrikerPhases::Visualize);
    EXPECT_TRUE(sphere->m_Telegraph->IsEnabled());
    EXPECT_FLOAT_EQ(sphere->m_Telegraph->radius, 1.5f);
    RunFor(0.25f);
    EXPECT_NEAR(sphere->m_Telegraph->fill, 0.5f, 0.05f);
    RunFor(0.35f);
    EXPECT_EQ(striker.Phase(), StrikerPhases::StopVisualize);
    EXPECT_FALSE(sphere->m_Telegraph->IsEnabled());
    // A telegraph of no time is full at its first tick.
    striker.ManuallyStop();
    striker.StartVisualize(0);
    Step();
    EXPECT_EQ(striker.Phase(), StrikerPhases::StopVisualize);
}

} // namespace
