#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "support/EngineTest.h"

using namespace Engine;

namespace {

/// Holds a bone at an offset along x, for a length of 1 s.
AnimationClipPtr Hold(std::string bone, float x, bool loop = false)
{
    return std::make_shared<AnimationClip>(AnimationClip{"Hold " + bone, 1, loop, {{bone, {{0, {x, 0, 0}}}}}});
}

/// Moves the animated object itself 2 m forward over its 1 s, and the left hand with it.
AnimationClipPtr Lunge()
{
    BoneTrack root{"", {{0, {0, 0, 0}, KeyEase::Linear}, {1, {0, 0, 2}, KeyEase::Linear}}};
    BoneTrack hand{"LeftHand", {{0, {0, 0, 1}}}};
    return std::make_shared<AnimationClip>(AnimationClip{"Lunge", 1, false, {root, hand}});
}

/// A body whose base state holds both hands at x = 5; overlays are driven by hand with Update.
class OverlayTest : public Testing::EngineTest {
protected:
    OverlayTest()
    {
        auto controller = std::make_shared<AnimatorController>();
        AnimatorLayer& base = controller->layers.emplace_back();
        base.AddState("Idle", std::make_shared<AnimationClip>(AnimationClip{
                                  "Idle", 1, true, {{"LeftHand", {{0, {5, 0, 0}}}}, {"RightHand", {{0, {5, 0, 0}}}}}}));
        base.AddState("Wave", Hold("LeftHand", -1));
        base.states[0].transitions = {{"Wave", {{"Go"}}, std::nullopt, 0}};
        controller->triggers = {"Go"};
        animator = body.Add<Animator>(controller);
    }

    float X(const SceneObject& bone) const { return bone.LocalPosition().x; }

    SceneObject& body = SceneObject::Create("Body");
    SceneObject& left = body.AddChild("LeftHand", {0, 1, 0});
    SceneObject& right = body.AddChild("RightHand", {0, 1, 0});
    Ref<Animator> animator;
};

TEST_F(OverlayTest, WaitsFadesInAndFadesOutAtItsEnd)
{
    animator->Update(0);
    EXPECT_FLOAT_EQ(X(left), 5);
    animator->PlayOverlay(1, Hold("LeftHand", 1), {.delay = 0.5f, .transitionIn = 0.5f, .transitionOut = 0.25f});

    struct Step {
        float seconds, left;
        bool free;
    };
    // The clip lasts 1 s: it begins to fade out 0.25 s before its end.
    for (const Step& step : std::vector<Step>{{0.5f, 5, false},
                                              {0.25f, 3, false},
                                              {0.25f, 1, false},
                                              {0.25f, 1, false},
                                              {0.125f, 3, false},
                                              {0.2f, 5, true}}) {
        animator->Update(step.seconds);
        EXPECT_NEAR(X(left), step.left, 0.01f);
        EXPECT_EQ(animator->IsOverlayFree(1), step.free);
        EXPECT_FLOAT_EQ(X(right), 5) << "a bone that the clip does not move keeps the pose below";
    }
}

TEST_F(OverlayTest, StopsAfterADelayAndChangesSpeedMidClip)
{
    animator->PlayOverlay(1, Hold("LeftHand", 1, true), {.transitionIn = 0});
    animator->Update(0.1f);
    EXPECT_FLOAT_EQ(X(left), 1);
    animator->StopOverlay(1, 0.5f, 0.5f);
    animator->StopOverlay(1, 2, 2);
    animator->Update(0.5f);
    EXPECT_FLOAT_EQ(X(left), 1) << "a later stop does not put off an earlier one";
    animator->Update(0.25f);
    EXPECT_NEAR(X(left), 3, 0.01f);
    animator->Update(0.3f);
    EXPECT_TRUE(animator->IsOverlayFree(1));

    animator->PlayOverlay(2, Lunge(), {.transitionIn = 0, .transitionOut = 0, .rootMotion = true});
    animator->Update(0.25f);
    animator->Overlay(2)->SetSpeed(3);
    animator->Update(0.2f);
    ASSERT_NE(animator->Overlay(2), nullptr);
    EXPECT_NEAR(animator->Overlay(2)->ClipTime(), 0.85f, 0.001f);
    // The object itself is not posed by the root track; its motion is handed over instead.
    EXPECT_EQ(body.LocalPosition(), Vec3{});
    EXPECT_EQ(left.LocalPosition(), Vec3(0, 1, 1)) << "a blended bone takes the clip's whole pose";
    EXPECT_NEAR(animator->TakeRootMotion().position.z, 1.7f, 0.01f);
    EXPECT_EQ(animator->TakeRootMotion().position, Vec3{});
    animator->Update(0.1f);
    EXPECT_TRUE(animator->IsOverlayFree(2)) << "a clip that does not loop ends by itself";
}

TEST_F(OverlayTest, SlotsLayerInOrderWithMasksAndAddition)
{
    auto leftOnly = std::make_shared<BoneMask>(BoneMask{{"LeftHand"}});
    const auto both = std::make_shared<AnimationClip>(
        AnimationClip{"Both", 1, true, {{"LeftHand", {{0, {3, 0, 0}}}}, {"RightHand", {{0, {3, 0, 0}}}}}});
    animator->PlayOverlay(7, Hold("LeftHand", 1, true), {.transitionIn = 0, .blend = AnimationBlend::Additive});
    animator->PlayOverlay(5, both, {.transitionIn = 0, .mask = leftOnly});
    animator->Update(0.1f);
    EXPECT_FLOAT_EQ(X(left), 4) << "slot 7 adds to what slot 5 set";
    EXPECT_FLOAT_EQ(X(right), 5) << "the mask keeps slot 5 off the right hand";

    // A new clip in a slot cross-fades from the old one, without the pose below showing through.
    animator->PlayOverlay(5, Hold("LeftHand", -3, true), {.transitionIn = 0.5f});
    animator->Update(0.25f);
    EXPECT_NEAR(X(left), 1, 0.01f);
    animator->Update(0.25f);
    EXPECT_NEAR(X(left), -2, 0.01f);
}

TEST_F(OverlayTest, TriggersAreUsedUpByTheTransitionThatNeedsThem)
{
    EXPECT_TRUE(animator->HasTrigger("Go"));
    EXPECT_FALSE(animator->HasTrigger("Wave"));
    animator->SetTrigger("Go");
    animator->Update(0.1f);
    EXPECT_EQ(animator->CurrentState().name, "Wave");
    EXPECT_FALSE(animator->GetBool("Go"));
    animator->SetTrigger("Go");
    animator->ResetTrigger("Go");
    EXPECT_FALSE(animator->GetBool("Go"));
}

TEST_F(OverlayTest, PosesAreFrozenSampledOrMixed)
{
    // A state at a normalised time with speed 0, posed by a step of no time.
    animator->speed = 0;
    animator->Play("Wave", 0, 0.5f);
    animator->Update(0);
    EXPECT_FLOAT_EQ(X(left), -1);
    RunFor(0.5f);
    EXPECT_EQ(animator->CurrentState().normalizedTime, 0.5f);

    // Sampling poses a switched-off animator.
    animator->SetEnabled(false);
    animator->SampleClip(Hold("LeftHand", 7), 0.5f);
    EXPECT_FLOAT_EQ(X(left), 7);
    animator->SetEnabled(true);

    // A base with two additive inputs at their weights, held still.
    AnimationMix mix;
    mix.inputs[0] = {Hold("LeftHand", 2), 0, 1, false};
    mix.inputs[1] = {Hold("LeftHand", 1), 0.5f, 0.5f, true};
    mix.inputs[2] = {Hold("LeftHand", 4), 0, 0.25f, true};
    animator->SetMix(mix);
    RunFor(0.2f);
    EXPECT_FLOAT_EQ(X(left), 3.5f);
    animator->ClearMix();
    animator->Update(0);
    EXPECT_FLOAT_EQ(X(left), -1);
}

} // namespace
