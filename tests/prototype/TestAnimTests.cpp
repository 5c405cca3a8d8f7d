/*
 * Drives the TestAnim component on a rig with one bone and reads the outcome back from the bone's
 * x and the animator's state. The clips move the arm linearly by different reaches, so x tells
 * which clip was sampled and how far along. Each test gets a fresh rig from the fixture; ApplyPose
 * or ApplyBlendPose sets up a preview and ExitPreview undoes it.
 */
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimatorController.h"
#include "prototype/TestAnim.h"
#include "support/EngineTest.h"

namespace Vardello::Prototype {
namespace {

/// A clip of one second that moves the arm from x = 0 to x = reach.
AnimationClipPtr Reach(std::string name, float reach)
{
    auto clip = std::make_shared<AnimationClip>();
    clip->name = std::move(name);
    clip->tracks.push_back(
        {.bone = "Arm", .positions = {{0, {0, 0, 0}, KeyEase::Linear}, {1, {reach, 0, 0}, KeyEase::Linear}}});
    return clip;
}

class TestAnimTest : public Testing::EngineTest {
protected:
    TestAnimTest()
    {
        // The rig is activated only here, once the member initialisers have added the arm, the
        // animator and the preview.
        rig.SetActive(true);
        preview.animator = animator;
    }

    float ArmX() const { return arm.LocalPosition().x; }

    // Must stay declared before the next three members: they are made from it, and members
    // initialise in declaration order.
    SceneObject& rig = SceneObject::CreateInactive("Rig");
    SceneObject& arm = rig.AddChild("Arm");
    Animator& animator = rig.Add<Animator>(AnimatorController::FromClips(
        {Reach("Idle", 0), Reach("Hit1", 2), Reach("Hit2", 4), Reach("Hit3", 6), Reach("Kick", 1)}));
    TestAnim& preview = rig.Add<TestAnim>();
};

TEST_F(TestAnimTest, HitStatesPlayByIndex)
{
    // Hit1 to Hit3 have the indices 0 to 2, so -1 and 3 lie just past either end.
    for (const int index : {-1, 3}) {
        preview.TestAnimations(index);
        EXPECT_EQ(animator.CurrentState().name, "Idle");
    }
    preview.TestAnimations(2);
    EXPECT_EQ(animator.CurrentState().name, "Hit3");
}

TEST_F(TestAnimTest, APoseIsFrozenOrSampledAtAClampedTime)
{
    preview.t = 1.5f;
    preview.ApplyPose();
    EXPECT_NEAR(ArmX(), 2, 1e-4) << "the end of the clip";
    EXPECT_EQ(animator.speed, 0);
    Step(10);
    EXPECT_NEAR(ArmX(), 2, 1e-4) << "held still";

    preview.useAnimatorFreeze = false;
    preview.clipName = "Hit2";
    // A quarter of the way through Hit2, x is 0.25 * 4 = 1.
    preview.t = 0.25f;
    preview.ApplyPose();
    EXPECT_NEAR(ArmX(), 1, 1e-4);
    EXPECT_FALSE(animator.IsEnabled()) << "switched off while sampled";

    preview.ExitPreview();
    EXPECT_TRUE(animator.IsEnabled());
    EXPECT_EQ(animator.speed, 1);
}

TEST_F(TestAnimTest, ABlendAddsItsClipsAndReplacesTheLastPreview)
{
    preview.t = 0.5f;
    preview.w1 = 0.5f;
    preview.clipName2 = "Kick";
    preview.t2 = 1;
    preview.ApplyBlendPose();
    ASSERT_TRUE(preview.previewGraph);
    EXPECT_NEAR(ArmX(), 0.5f * 1 + 1, 1e-3) << "the base, half of Hit1 at its middle, and all of Kick at its end";
    EXPECT_EQ(animator.speed, 0);

    preview.baseClipName = "Missing";
    preview.clipName2.clear();
    // t is still 0.5, so Hit1 at full weight gives 0.5 * 2 = 1.
    preview.w1 = 1;
    preview.ApplyBlendPose();
    EXPECT_FALSE(preview.previewGraph->inputs[0].clip);
    EXPECT_EQ(preview.previewGraph->inputs[2].weight, 0);
    EXPECT_NEAR(ArmX(), 1, 1e-3) << "the main clip's layer alone";

    preview.ExitPreview();
    EXPECT_FALSE(preview.previewGraph);
}

} // namespace
} // namespace Vardello::Prototype
