/*
 * Checks how a character moves: walks to a point, player input, facing, direct moves, gravity and
 * collisions with others. A walk is begun by a call and carried out in later frames, and its
 * callback reports success or failure once, which the tests record and compare. Speeds, distances
 * and run times are chosen together, so that the expected position follows from simple arithmetic.
 */
#include "CharacterTestBase.h"

#include "engine/character/CharacterMotion.h"
#include "engine/input/Inputs.h"
#include "engine/navigation/NavObstacle.h"

#include <optional>

using namespace Engine;

namespace {

using MotionTest = Testing::CharacterTest;

TEST_F(MotionTest, WalksToAPointAndStopsWithinTheStopDistance)
{
    Character& walker = MakeCharacter({-5, 0, 0});
    walker.Motion().linearSpeed = 5;
    // An optional keeps "not reported yet" apart from "reported as failed"; a plain bool could
    // not.
    std::optional<bool> arrived;
    walker.Motion().MoveToPosition({5, 0, 0}, 0.5f, [&](bool success) { arrived = success; });

    ASSERT_TRUE(RunUntil([&] { return arrived.has_value(); }, 5));
    EXPECT_TRUE(*arrived);
    // The stop distance of 0.5 plus 0.1 of tolerance. Of the 10 m between start and goal, more
    // than 9 must have been covered.
    EXPECT_LE(Distance(walker.Motion().Position(), {5, 0, 0}), 0.6f);
    EXPECT_GT(Distance(walker.Motion().Position(), {-5, 0, 0}), 9);
    EXPECT_FALSE(walker.Motion().IsMovingToPosition());
    // It turned to face its way.
    EXPECT_GT(walker.Object().Forward().x, 0.9f);
}

TEST_F(MotionTest, WithoutAnAgentItWalksStraight)
{
    // Built by hand, without the NavAgent, so the walk has no mesh to follow.
    Character& floater = SceneObject::Create("Floater").Add<Character>();
    floater.Motion().linearSpeed = 2;
    bool arrived = false;
    // The goal's height of 3 is left out. At 2 m/s the character is 2 m along after one second and
    // needs one more for the 4 m on the level.
    floater.Motion().MoveToPosition({0, 3, 4}, 0, [&](bool success) { arrived = success; });
    RunFor(1);
    EXPECT_NEAR(Length(floater.Motion().Position()), 2, 0.1f);
    EXPECT_NEAR(floater.Motion().Position().y, 0, 0.001f) << "it walks on the level";
    ASSERT_TRUE(RunUntil([&] { return arrived; }, 2));
    EXPECT_LT(Distance(floater.Motion().Position(), {0, 0, 4}), 0.1f);
}

TEST_F(MotionTest, StopCompletesAPendingWalkAtOnce)
{
    Character& walker = MakeCharacter({0, 0, -10});
    std::vector<bool> outcomes;
    walker.Motion().MoveToPosition({0, 0, 10}, 0, [&](bool success) { outcomes.push_back(success); });
    // Ten frames are far too few for 20 m, so the walk is still pending when it is stopped.
    Step(10);
    ASSERT_TRUE(outcomes.empty());

    // The argument is what the walk's callback receives, and it arrives inside this call, not in
    // the next frame.
    walker.Motion().Stop(true);
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    const Vec3 stoppedAt = walker.Motion().Position();
    RunFor(1);
    // The callback has reported the end, but the body may still glide a little, by less than 0.5
    // m.
    EXPECT_LT(Distance(walker.Motion().Position(), stoppedAt), 0.5f) << "it slows to a halt";
    EXPECT_EQ(outcomes.size(), 1u);

    // Stopping again tells nobody.
    walker.Motion().Stop(false);
    EXPECT_EQ(outcomes.size(), 1u);
}

TEST_F(MotionTest, AReplacedOrImpossibleWalkReportsFailure)
{
    Character& walker = MakeCharacter({0, 0, 0});
    std::vector<std::string> heard;
    walker.Motion().MoveToPosition({5, 0, 5}, 0, [&](bool success) { heard.push_back(success ? "first" : "first-"); });
    walker.Motion().MoveToPosition({-5, 0, 5}, 0,
                                   [&](bool success) { heard.push_back(success ? "second" : "second-"); });
    // The first walk learns of its failure inside the call that replaces it.
    EXPECT_EQ(heard, std::vector<std::string>{"first-"});

    // Far off the mesh there is no path; the walk fails in the next update rather than inside the call.
    walker.Motion().MoveToPosition({500, 0, 0}, 0, [&](bool success) { heard.push_back(success ? "far" : "far-"); });
    // The second entry is "second-", replaced by the far walk; the far walk's own failure is still
    // to come.
    EXPECT_EQ(heard.size(), 2u);
    Step(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"first-", "second-", "far-"}));
}

TEST_F(MotionTest, TheControllablePlayerWalksByInput)
{
    Character& player = MakeCharacter({0, 0, 0}, "Player");
    Character& other = MakeCharacter({5, 0, 0}, "Other");
    player.SetPlayer(true);
    EXPECT_EQ(Character::Player(), &player);

    // The stick is global input, yet only the character marked as the player may react to it.
    Inputs::SetOnScreenStick({1, 0});
    EXPECT_GT(player.Motion().InputDirection().x, 0.99f);
    EXPECT_EQ(other.Motion().InputDirection(), Vec3{}) << "only the player hears the input";
    RunFor(0.5f);
    EXPECT_GT(player.Motion().Position().x, 1);
    EXPECT_GT(player.Motion().MoveDirection().x, 0.99f);
    EXPECT_LT(Distance(other.Motion().Position(), {5, 0, 0}), 0.01f);

    // Busy, or with control taken away, it stands.
    for (const auto& hold : std::vector<std::function<void(bool)>>{[&](bool on) { player.SetBusy(on); },
                                                                   [&](bool on) { player.SetControllable(!on); }}) {
        hold(true);
        const Vec3 at = player.Motion().Position();
        RunFor(0.3f);
        EXPECT_LT(Distance(player.Motion().Position(), at), 0.01f);
        EXPECT_EQ(player.Motion().MoveDirection(), Vec3{});
        // Released again, so that the second way is tested on its own.
        hold(false);
    }
    // The stick would otherwise stay pushed beyond this test.
    Inputs::SetOnScreenStick({});
}

// Pushed straight at a post, the player steers round it as a finger would, rather than stand against it; pushed at a
// long wall at a slant, he slides along it as the mesh makes him.
TEST_F(MotionTest, ThePlayerWalkingStraightAtSomethingSmallGetsPastIt)
{
    for (const float post : {0.6f, 1.2f}) {
        SCOPED_TRACE(post);
        SceneObject& obstacle = SceneObject::Create("Post");
        obstacle.SetPosition({0, 0, 3});
        // The box is 2 high and its centre is lifted by 1, so it stands on the ground.
        obstacle.Add<NavObstacle>(Vec3(post, 2, post), Vec3(0, 1, 0));
        Character& player = MakeCharacter({0, 0, 0}, "Player");
        player.SetPlayer(true);
        player.Motion().linearSpeed = 4;
        Step(2);
        Inputs::SetOnScreenStick({0, 1});
        // At 4 m/s a clear way would give 10 m in this time; asking for more than 5 leaves room
        // for the detour round the post at z = 3.
        RunFor(2.5f);
        Inputs::SetOnScreenStick({});
        EXPECT_GT(player.Motion().Position().z, 5) << "it is behind him";
        // The post and the player are removed and a frame is run before the next size, so the
        // second round does not meet the first one's objects.
        obstacle.Destroy();
        player.Object().Destroy();
        Step();
    }
}

TEST_F(MotionTest, FacesItsTargetWhileMovingFreely)
{
    Character& fighter = MakeCharacter({0, 0, 0});
    Character& foe = MakeCharacter({-4, 0, 0}, "Foe");
    fighter.Motion().facing = Facing::Target;
    fighter.Motion().SetFacingTarget(&foe.Object());
    fighter.Motion().MoveToPosition({0, 0, 6}, 0);
    RunFor(1);
    // Flattened, because turning is about the upright axis and a difference in height should not
    // count.
    const Vec3 toFoe = Normalized(Flat(foe.Motion().Position() - fighter.Motion().Position()));
    EXPECT_GT(glm::dot(fighter.Object().Forward(), toFoe), 0.99f);
    // It moves along z while it looks towards the foe, so facing and direction of travel are
    // separate.
    EXPECT_GT(fighter.Motion().Position().z, 2);

    fighter.Motion().SetFacingTarget(nullptr);
    RunFor(0.5f);
    EXPECT_GT(fighter.Object().Forward().z, 0.9f) << "without a target it looks where it goes";
}

TEST_F(MotionTest, MovesWarpsAndTurnsOnCommand)
{
    Character& fighter = MakeCharacter({0, 0, 0});
    // Move takes a step relative to the present place, Warp a place in the world: from (1, 0, 2)
    // the warp ends at (-6, 0, 3), not at the sum. Both act before the next frame.
    fighter.Motion().Move({1, 0, 2});
    EXPECT_LT(Distance(fighter.Motion().Position(), {1, 0, 2}), 0.01f);
    fighter.Motion().Warp({-6, 0, 3});
    EXPECT_LT(Distance(fighter.Motion().Position(), {-6, 0, 3}), 0.01f);
    Step();
    EXPECT_EQ(fighter.Motion().MoveDirection(), Vec3{}) << "a warp is no step";
    const Quat turned = AngleAxis(90, Axis::Up);
    fighter.Motion().SetRotation(turned);
    // A few frames show that nothing turns the idle character back.
    Step(5);
    EXPECT_LT(Angle(fighter.Motion().Rotation(), turned), 0.01f);
}

TEST_F(MotionTest, GravityInfluencesMultiplyAndLeaveByKey)
{
    CharacterMotion& motion = MakeCharacter({0, 0, 0}).Motion();
    EXPECT_EQ(motion.GravityInfluence(), 1);
    motion.SetGravityInfluence(1, 0.5f);
    motion.SetGravityInfluence(7, 0);
    // The influences are multiplied: 0.5 * 0 = 0. With key 7 gone, 0.5 is left.
    EXPECT_EQ(motion.GravityInfluence(), 0);
    motion.RemoveGravityInfluence(7);
    EXPECT_EQ(motion.GravityInfluence(), 0.5f);
    // Setting a key again replaces its value, so the result is 2 and not 0.5 * 2 = 1.
    motion.SetGravityInfluence(1, 2);
    EXPECT_EQ(motion.GravityInfluence(), 2);
}

TEST_F(MotionTest, IgnoringAnotherLetsItWalkThrough)
{
    // Sends a walker through the place where another stands and returns the smallest distance
    // between them over 180 frames.
    const auto closestPass = [&](bool ignore) {
        Character& walker = MakeCharacter({0, 0, -4});
        Character& stander = MakeCharacter({0, 0, 0}, "Stander");
        walker.Motion().IgnoreCollision(stander, ignore);
        walker.Motion().MoveToPosition({0, 0, 4}, 0);
        // Larger than any distance on this short way, so the first frame replaces it.
        float closest = 100;
        for (int i = 0; i < 180; ++i) {
            Step();
            closest = std::min(closest, Distance(walker.Motion().Position(), stander.Motion().Position()));
        }
        // Destroyed at once, so that the second call starts without the first pair in the way.
        walker.Object().DestroyNow();
        stander.Object().DestroyNow();
        return closest;
    };
    // Without the exception the walker has to go round; with it, the two positions nearly coincide
    // in passing.
    EXPECT_GT(closestPass(false), 0.6f);
    EXPECT_LT(closestPass(true), 0.2f);
}

} // namespace
