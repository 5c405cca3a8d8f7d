/*
 * Drives an animator and a timeline over a small body and reads the hands' local poses back to
 * check them. The fixture builds one controller, with a blended base state, a strike, a fall and
 * an additive layer, and each test moves it by parameters or direct calls and then by frames of
 * 1/60 s. Clip events are appended to one string, so both their number and their order can be
 * compared. Clips come either from JSON, which is validated on reading, or from a held offset
 * built in code.
 */
#include "engine/animation/Animator.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/core/Assets.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

AnimationClipPtr Clip(std::string_view json)
{
    // The pose "Loop" refers to itself on purpose, for the test of refused clips.
    const AssetNode poses(
        Json::Parse(R"({"Reach": {"LeftHand.position": [1, 0, 2], "LeftHand": [0, 90, 0]}, "Loop": {"pose": "Loop"}})"),
        "poses");
    return AnimationClip::Read(AssetNode(Json::Parse(json), "clip"), &poses);
}

/// Holds the left hand at an offset.
AnimationClipPtr Hold(float x)
{
    return std::make_shared<AnimationClip>(AnimationClip{"Hold", 1, true, {{"LeftHand", {{0, {x, 0, 0}}}}}});
}

/// The hands rest at the height of 1 m.
class AnimationTest : public Testing::EngineTest {
protected:
    AnimationTest()
    {
        // The members declared below are initialised before this body runs, so punchClip and body
        // can be used here.
        auto controller = std::make_shared<AnimatorController>();
        AnimatorLayer& base = controller->layers.emplace_back();
        // Three clips sit at points of the X and Y plane: x = 0 at the origin, 4 at (0, 1) and -8
        // at (1, 0).
        base.states.push_back(
            {"Move", {{Hold(0), {0, 0, 0}}, {Hold(4), {0, 1, 0}}, {Hold(-8), {1, 0, 0}}}, {"X", "Y"}});
        AnimatorState& punch = base.AddState("Punch", punchClip);
        punch.mirrorParameter = "Mirror";
        punch.transitions = {{.to = "Move", .exitTime = 1, .duration = 0.1f}};
        base.AddState("Down", Hold(10)).transitions = {{"Move", {{"IsDown", false}}}};
        base.anyStateTransitions = {{.to = "Down", .conditions = {{"IsDown"}}, .duration = 0.5f}};
        controller->layers.push_back({.additive = true, .weight = 0});
        controller->layers[1].AddState("Flinch", Hold(1));

        animator = body.Add<Animator>(controller);
        animator->OnClipEvent.Subscribe(scope, [this](std::string_view name) { events += name; });
    }

    float HandX() const { return left.LocalPosition().x; }

    // Times of keys and events are fractions of the length: "Hit" at 0.5 falls 1 s into this clip
    // of 2 s.
    const AnimationClipPtr punchClip = Clip(R"({"length": 2, "events": {"Hit": [0.5], "End": [1]},
        "keys": [{"at": 0}, {"at": 1, "ease": "linear", "pose": "Reach"}]})");
    SceneObject& body = SceneObject::Create("Body");
    SceneObject& left = body.AddChild("Arm").AddChild("LeftHand", {0, 1, 0});
    SceneObject& right = body.AddChild("RightHand", {0, 1, 0});
    Ref<Animator> animator;
    std::string events;
};

TEST_F(AnimationTest, AStrikePlaysAtItsSpeedAndReturns)
{
    animator->CrossFadeInFixedTime("Punch", 0.1f);
    animator->Update(0);
    EXPECT_EQ(animator->CurrentState().name, "Move");
    EXPECT_EQ(animator->NextState()->length, 2);

    animator->speed = 4;
    // At speed 4, 14 frames play 0.93 s of the clip, just short of "Hit" at 1 s; two more reach
    // 1.07 s.
    Step(14);
    EXPECT_EQ(events, "");
    Step(2);
    EXPECT_EQ(events, "Hit");
    EXPECT_NEAR(left.LocalPosition().z, 2 * 16 / 30.f, 0.001f);
    // Clip positions are offsets from the rest pose, so a y of 0 in the pose leaves the hand at
    // its height of 1.
    EXPECT_EQ(left.LocalPosition().y, 1);

    RunFor(0.5f);
    EXPECT_EQ(events, "HitEnd");
    EXPECT_EQ(animator->CurrentState().name, "Move");
    EXPECT_EQ(left.LocalPosition(), Vec3(0, 1, 0));
}

TEST_F(AnimationTest, MirroringSwapsTheSides)
{
    animator->SetBool("Mirror", true);
    // It starts just short of the end, because at 1 the exit transition back to "Move" would be
    // due.
    animator->Play("Punch", 0, 0.9999f);
    animator->Update(0);
    EXPECT_LT(Distance(right.LocalPosition(), {-1, 1, 2}), 0.01f);
    EXPECT_NEAR(Yaw(right.LocalRotation()), 270, 0.1f);
    EXPECT_EQ(left.LocalPosition(), Vec3(0, 1, 0));
}

TEST_F(AnimationTest, BlendsLayersAndDampingMixThePose)
{
    // The last case lies halfway between the clips of 4 and -8, which gives -2; a point outside,
    // such as y = -3, is held to the nearest clip.
    for (const auto& [x, y, expected] :
         {std::tuple{0.f, 1.f, 4.f}, {0, 0.25f, 1}, {1, 0, -8}, {0, -3, 0}, {1, 1, -2}}) {
        animator->SetFloat("X", x);
        animator->SetFloat("Y", y);
        Step();
        EXPECT_NEAR(HandX(), expected, 0.001f) << x << ", " << y;
    }
    animator->SetLayerWeight(1, 0.5f);
    Step();
    // The additive layer adds half of its offset of 1 to the -2 below it.
    EXPECT_NEAR(HandX(), -1.5f, 0.001f);

    animator->Rebind();
    // Damping over 0.1 s with a step of 0.1 s covers 1 - 1/e, or 0.632, of the way. Rebind has to
    // have cleared X and the layer weight, or the hand would be elsewhere.
    animator->SetFloat("Y", 1, 0.1f, 0.1f);
    Step();
    EXPECT_NEAR(HandX(), 4 * 0.632f, 0.01f);
}

TEST_F(AnimationTest, AnInterruptedFadeDoesNotJump)
{
    animator->SetBool("IsDown", true);
    Step(15);
    EXPECT_NEAR(HandX(), 5, 0.01f);
    animator->SetBool("IsDown", false);
    Step();
    // The way back starts from the mixed pose at 5. Starting from the full "Down" pose would show
    // nearly 10, and dropping the fade would show 0.
    EXPECT_NEAR(HandX(), 4.5f, 0.2f);
    RunFor(0.2f);
    EXPECT_EQ(HandX(), 0);
}

TEST_F(AnimationTest, ABareClipStandsInForTheControllerAlsoWhilePaused)
{
    animator->PlayClip(Clip(
        R"({"length": 0.5, "loop": true, "events": {".": [0]}, "keys": [{"at": 0, "pose": "Reach", "mirror": true}]})"));
    Time::SetPaused(true);
    RunFor(0.3f);
    EXPECT_EQ(right.LocalPosition().z, 0);

    animator->clock = Clock::Unscaled;
    // In 1.2 s the clip of 0.5 s starts at 0, 0.5 and 1 s, hence three dots.
    RunFor(1.2f);
    EXPECT_EQ(right.LocalPosition().z, 2);
    EXPECT_EQ(events, "...");

    animator->StopClip();
    RunFor(0.3f);
    EXPECT_EQ(right.LocalPosition().z, 0);
}

TEST_F(AnimationTest, ATimelinePausesEvaluatesAndStopsAtItsEnd)
{
    // The animator is switched off so that it does not pose the same hands as the timeline.
    animator->SetEnabled(false);
    TimelinePlayer& timeline = body.Add<TimelinePlayer>();
    timeline.duration = 3;
    timeline.AddClip(body, punchClip, 1);
    timeline.OnStopped.Subscribe(scope, [&] { events += "Stopped"; });

    timeline.Play();
    Step(120);
    timeline.Pause();
    Step(30);
    // After 2 s the clip that starts at 1 s is halfway through, and the 30 paused frames add
    // nothing.
    EXPECT_NEAR(HandX(), 0.5f, 0.001f);
    timeline.Resume();
    Step(70);
    EXPECT_EQ(events, "Stopped");
    EXPECT_EQ(HandX(), 1);
    // Stopping keeps the last pose, but the time is back at the start, before the clip begins, so
    // evaluating there brings back the rest pose.
    timeline.Evaluate();
    EXPECT_EQ(HandX(), 0);
}

TEST_F(AnimationTest, MistakesInAClipAreRefused)
{
    for (const char* json : {R"({"length": 0, "keys": []})", R"({"length": 1, "keys": [{"at": 0.5}, {"at": 0.5}]})",
                             R"({"length": 1, "keys": [{"at": 0, "pose": "Missing"}]})",
                             R"({"length": 1, "keys": [{"at": 0, "pose": "Loop"}]})",
                             R"({"length": 1, "keys": [{"at": 0, "Hand.place": [0, 0, 0]}]})"})
        EXPECT_THROW(Clip(json), AssetError) << json;
}

} // namespace
