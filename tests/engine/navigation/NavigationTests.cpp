/*
 * Builds a walled yard with a gate and checks the navigation mesh and the agents that walk on it.
 * The fixture makes the level once for each test, with a door that starts open, and the tests
 * enable or move that door to change the mesh. Queries on the mesh come first, then a single
 * agent, then agents that must avoid one another. Agents move either by steering towards a
 * destination over many steps or by a direct Move, which is bound to the mesh too.
 */
#include "engine/core/Random.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

/// A 40 m yard. A wall crosses it along z = 0, but for a gate from x = 8 to 12.
class NavigationTest : public Testing::EngineTest {
protected:
    NavigationTest()
    {
        SceneObject& level = SceneObject::Create("Level");
        // The box is 1 m high and centred at -0.5, so the ground surface lies at y = 0, the height
        // the tests expect.
        level.AddChild("Ground", {0, -0.5f, 0}).Add<BoxCollider>(Vec3(40, 1, 40)).isStatic = true;
        level.AddChild("Long wall", {-6, 1, 0}).Add<BoxCollider>(Vec3(28, 2, 1)).isStatic = true;
        level.AddChild("Short wall", {16, 1, 0}).Add<BoxCollider>(Vec3(8, 2, 1)).isStatic = true;
        level.Add<NavMeshSurface>();
        door = level.AddChild("Door", {10, 1, 0}).Add<NavObstacle>(Vec3(4, 2, 0.1f));
        // The door is as wide as the gate, 4 m, and closes it when enabled. It starts disabled, so
        // the gate is open unless a test says otherwise.
        door->SetEnabled(false);
    }

    // At these values full speed takes 6 / 20 = 0.3 s, which the half-second runs below rely on.
    static NavAgent& Agent(Vec3 position)
    {
        SceneObject& object = SceneObject::Create("Agent");
        object.SetPosition(position);
        NavAgent& agent = object.Add<NavAgent>();
        agent.speed = 6;
        agent.acceleration = 20;
        return agent;
    }

    static Vec3 At(const NavAgent& agent) { return agent.Object().Position(); }

    static constexpr Vec3 South{0, 0, -5}, North{0, 0, 5};
    Ref<NavObstacle> door;
};

TEST_F(NavigationTest, SamplesLieOnTheGroundAndClearOfWalls)
{
    EXPECT_LT(Distance(NavMesh::Sample({3, 1, 7}, 2).value(), {3, 0, 7}), 0.001f);
    // The wall reaches z = 0.5 and the mesh keeps a further margin from it, so the nearest point
    // lies near z = 1. That is why a search radius of 0.6 from z = 0 finds nothing on the next
    // line.
    EXPECT_NEAR(NavMesh::Sample({0, 0, 0.2f}, 2).value().z, 1, 0.3f);
    EXPECT_FALSE(NavMesh::Sample({0, 0, 0}, 0.6f));
    // The ground ends at x = 20, which is 3 m away and beyond the 2 m radius.
    EXPECT_FALSE(NavMesh::Sample({23, 0, 5}, 2));
}

TEST_F(NavigationTest, RaysAreBlockedOnlyByWalls)
{
    EXPECT_NEAR(NavMesh::Raycast(South, North).value().z, -1, 0.3f);
    EXPECT_FALSE(NavMesh::Raycast({10, 0, -5}, {10, 0, 5}));

    // Whole numbers put many of the rays through the corners of tiles, and the samples on the edge of the mesh.
    for (int i = 0; i < 400; ++i) {
        // All the points lie north of the long wall, an open area without obstacles, so a straight
        // ray between two of them has nothing to hit.
        const auto pick = [] {
            return NavMesh::Sample(Vec3(Random().Range(-20, 7), 0, Random().Range(1, 21)), 2).value();
        };
        const Vec3 from = pick(), to = pick();
        EXPECT_FALSE(NavMesh::Raycast(from, to)) << from.x << ", " << from.z << " to " << to.x << ", " << to.z;
    }
}

TEST_F(NavigationTest, PathsFollowTheDoor)
{
    const NavPath open = NavMesh::CalculatePath(South, North);
    EXPECT_EQ(open.status, NavPathStatus::Complete);
    // The path bends round the gate's nearer corners, at about x = 8.5 and z = -1 and 1. Two legs
    // of some 9.4 m and 2 m between them come to about 20.8.
    EXPECT_NEAR(open.Length(), 20.5f, 1);
    EXPECT_LT(Distance(open.corners.back(), North), 0.001f);

    door->SetEnabled(true);
    // Enabling the door counts at once, without a step, and the path then ends at the nearest
    // reachable side, south of the wall.
    const NavPath shut = NavMesh::CalculatePath(South, North);
    EXPECT_EQ(shut.status, NavPathStatus::Partial);
    EXPECT_LT(shut.corners.back().z, 0);

    // The door is still enabled but now stands in the north yard, so the gate is free again.
    door->Object().SetPosition({-10, 1, 10});
    Step();
    EXPECT_EQ(NavMesh::CalculatePath(South, North).status, NavPathStatus::Complete);
    // A target off the mesh makes the path Invalid, unlike one that is on the mesh but cut off,
    // which makes it Partial.
    EXPECT_EQ(NavMesh::CalculatePath(South, {90, 0, 0}).status, NavPathStatus::Invalid);
}

TEST_F(NavigationTest, AnAgentWalksRoundTheWallAndStopsShort)
{
    NavAgent& agent = Agent(South);
    agent.stoppingDistance = 2;
    door->SetEnabled(true);
    ASSERT_TRUE(agent.SetDestination(North));
    EXPECT_EQ(agent.PathStatus(), NavPathStatus::Partial);
    door->SetEnabled(false);
    // No new destination was set after the door opened, so the agent must have replaced its
    // partial path with the full one by itself.
    EXPECT_NEAR(agent.RemainingDistance(), 20.5f, 1);

    RunFor(0.5f);
    EXPECT_NEAR(Length(agent.Velocity()), 6, 0.01f);
    agent.SetStopped(true);
    RunFor(0.5f);
    EXPECT_EQ(agent.Velocity(), Vec3{});
    agent.SetStopped(false);

    EXPECT_TRUE(RunUntil([&] { return agent.RemainingDistance() <= 2; }, 5));
    RunFor(1);
    EXPECT_NEAR(Distance(At(agent), North), 2, 0.2f);

    // The path is kept while the agent waits at its stopping distance, so lowering the distance is
    // enough to make it walk on to the end.
    agent.stoppingDistance = 0;
    EXPECT_TRUE(RunUntil([&] { return !agent.HasPath(); }, 2));
    EXPECT_LT(Distance(At(agent), North), 0.05f);
}

TEST_F(NavigationTest, MovesSlideAlongWallsAndWarpsJumpThem)
{
    NavAgent& agent = Agent({0, 0, -1.5f});
    agent.SetStopped(true);
    // Unhindered, this would end at z = 1.5, beyond the wall. The part along the wall is kept and
    // the part into it is lost.
    agent.Move({2, 0, 3});
    EXPECT_NEAR(At(agent).x, 2, 0.1f);
    EXPECT_NEAR(At(agent).z, -1, 0.3f);

    // From about z = -1 this sets the object down on the far side of the wall. The agent treats
    // the change as a move at the next step and is held back.
    agent.Object().SetPosition(At(agent) + Vec3(0, 0, 2.2f));
    Step();
    EXPECT_LT(At(agent).z, 0) << "a knockback must not pass through";

    EXPECT_TRUE(agent.Warp(North));
    EXPECT_LT(Distance(At(agent), North), 0.001f);
    EXPECT_FALSE(agent.Warp({90, 0, 0}));
    // A failed warp leaves the agent off the mesh, where it accepts no destination until a later
    // warp puts it back.
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.SetDestination(North));

    agent.Warp({10, 0, 0.1f});
    door->SetEnabled(true);
    Step();
    EXPECT_GT(std::abs(At(agent).z), 0.5f) << "the door closed on it";
}

TEST_F(NavigationTest, AnAgentCarriedFarInOneMoveStepsOnFromThere)
{
    // A lane walled off across the south half, with posts along both its sides, so that a move down it crosses dozens
    // of polygons in one go, as a swing does that carries a fighter down a street in a frame.
    const auto block = [](Vec3 at, Vec3 size) {
        SceneObject& object = SceneObject::Create("Block");
        object.SetPosition(at);
        object.Add<NavObstacle>(size);
    };
    block({0, 1, -7.5f}, {40, 2, 1});
    block({0, 1, -12.5f}, {40, 2, 1});
    // Posts stand 2 m apart from x = -17 to 17, in turn at either edge of the lane. They reach no
    // further in than z = -11.4 and -8.6, which leaves the middle line at -10 free.
    for (int post = 0; post < 18; ++post)
        block({-17 + 2.f * post, 1, post % 2 ? -8.3f : -11.7f}, {0.6f, 2, 0.6f});
    NavAgent& agent = Agent({-18, 0, -10});
    agent.SetStopped(true);
    agent.Move({34, 0, 0});
    EXPECT_LT(Distance(At(agent), {16, 0, -10}), 0.01f);

    // Small steps both ways show that the agent's place on the mesh matches its position after the
    // long move; otherwise they would start from somewhere else.
    for (const Vec3& step : {Vec3(0.3f, 0, 0), Vec3(-0.3f, 0, 0)}) {
        const Vec3 before = At(agent);
        agent.Move(step);
        EXPECT_LT(Distance(At(agent), before + step), 0.01f) << "a step from " << before.x << ", " << before.z;
    }
}

TEST_F(NavigationTest, APackCatchesARunnerWithoutPilingUpOrShovingIt)
{
    NavAgent& runner = Agent({10, 0, -5});
    runner.pushable = false;
    std::vector<NavAgent*> pack;
    // All eight start on the same spot, so they must also push themselves apart from complete
    // overlap.
    for (int i = 0; i < 8; ++i)
        (pack.emplace_back(&Agent({0, 0, -10})))->stoppingDistance = 2.5f;

    for (int frame = 0; frame < 420; ++frame) {
        // 150 moves of 0.1 m take the runner from z = -5 through the gate to z = 10; the remaining
        // frames let the pack close in and settle.
        if (frame < 150)
            runner.Move({0, 0, 0.1f});
        for (NavAgent* hunter : pack)
            hunter->SetDestination(At(runner));
        Step();
    }

    // The runner ends where its own moves put it, so no hunter has shoved it aside.
    EXPECT_LT(Distance(At(runner), {10, 0, 10}), 0.01f);
    for (const NavAgent* hunter : pack) {
        EXPECT_LT(Distance(At(*hunter), At(runner)), 4.f) << "in the first or second row";
        for (const NavAgent* other : pack)
            EXPECT_TRUE(other == hunter || Distance(At(*hunter), At(*other)) > 0.85f);
    }
}

TEST_F(NavigationTest, AgentsPassEachOtherHeadOn)
{
    NavAgent& east = Agent({-8, 0, 10});
    NavAgent& west = Agent({8, 0, 10});
    east.SetDestination({12, 0, 10});
    west.SetDestination({-12, 0, 10});
    float closest = 99;
    // The condition also records the smallest gap seen while the two walk towards and past each
    // other on the same line.
    EXPECT_TRUE(RunUntil(
        [&] {
            closest = std::min(closest, Distance(At(east), At(west)));
            return !east.HasPath() && !west.HasPath();
        },
        5));
    EXPECT_GT(closest, 0.5f);
}

} // namespace
