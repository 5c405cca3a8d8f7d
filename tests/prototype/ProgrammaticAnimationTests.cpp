/*
 * Checks a controller that lays timed tracks of bone offsets over the rest pose of a rig's bones.
 * The fixture builds a rig with two arms and has the controller capture their rest poses; the
 * tests then start tracks, advance frames with Step and read the arms' local transforms. A frame
 * lasts 1/60 s, so the frame counts stand for exact points in a track. Offsets come from built-in
 * strikes, from lambdas, or from authored keyframes that are captured from the live pose, saved to
 * a library and played from there.
 */
#include "prototype/AnimEase.h"
#include "prototype/ProgrammaticAnimationController.h"
#include "support/EngineTest.h"

namespace Vardello::Prototype {
namespace {

using Controller = ProgrammaticAnimationController;

/// Two arms, one with a turned rest pose.
class AnimationControllerTest : public Testing::EngineTest {
protected:
    // The arms are placed before InitDefaults because the pose they have then becomes the rest
    // pose that later offsets build on. The 30 degree turn of the right arm lets a test tell in
    // which order rest and track rotations are multiplied.
    AnimationControllerTest()
    {
        left.SetLocalPosition({-0.5f, 1, 0});
        right.SetLocalPosition({0.5f, 1, 0});
        right.SetLocalRotation(Euler(0, 30, 0));
        controller.bones = {{.key = "Left", .tf = left}, {.key = "Right", .tf = right}};
        controller.InitDefaults();
    }

    // Stretch beyond the rest scale of 1: a local y scale of 1.5 reads as 0.5.
    float LeftStretch() const { return left.LocalScale().y - 1; }

    // These references are initialised in the order they are declared, so the rig must stay first:
    // the arms and the controller are added to it.
    SceneObject& rig = SceneObject::Create("Rig");
    SceneObject& left = rig.AddChild("Left");
    SceneObject& right = rig.AddChild("Right");
    Controller& controller = rig.Add<Controller>();
};

TEST_F(AnimationControllerTest, APunchStretchesThenFadesAndIsRemoved)
{
    controller.TestPunchLeft();
    Step();
    // One frame of the 0.3 s forward phase is 1/18 of the way, so the stretch is about 0.028.
    EXPECT_NEAR(LeftStretch(), 0.5f * (1 / 60.f) / 0.3f, 1e-4);
    // 1 + 17 frames make 18, which is 0.3 s.
    Step(17);
    EXPECT_NEAR(LeftStretch(), 0.5f, 1e-3) << "the full stretch in the frame that reaches 0.3 s";
    EXPECT_TRUE(controller.activeTracks[0].isReversing);
    // The fade takes 9 frames; after 4 of them 5/9 of the stretch is left, about 0.278. The 5
    // frames that follow finish it.
    Step(4);
    EXPECT_NEAR(LeftStretch(), 0.5f * (1 - 4 / 9.f), 1e-3) << "a linear fade over 0.15 s";
    Step(5);
    EXPECT_NEAR(LeftStretch(), 0, 1e-4);
    EXPECT_TRUE(controller.activeTracks.empty());
    EXPECT_EQ(left.LocalPosition(), Vec3(-0.5f, 1, 0)) << "back at rest";
}

TEST_F(AnimationControllerTest, EasingAndZeroDurationsShapeTheForwardPhase)
{
    controller.Play([&](float p) { return controller.AnimPunchLeftForward(p); }, 1).Easing(AnimEase::CubicIn);
    // 30 frames are half of the one second track. Cubic easing turns 0.5 into 0.125, and 0.5 *
    // 0.125 gives a stretch of 0.0625.
    Step(30);
    EXPECT_NEAR(LeftStretch(), 0.5f / 8, 1e-3);
    // The first track is only half done; left in place, it would add its own stretch to the next
    // measurement.
    controller.activeTracks.clear();

    controller.Play([&](float p) { return controller.AnimPunchLeftForward(p); }, 0);
    Step();
    EXPECT_NEAR(LeftStretch(), 0.5f, 1e-4) << "a zero duration reaches its end at once";
    // Index 7 lies past the single track in the list, so Easing has to check the index and hand
    // back the handle unchanged.
    const PlayHandle stale{.owner = controller, .trackIndex = 7};
    EXPECT_EQ(stale.Easing(AnimEase::QuadIn).trackIndex, 7) << "a stale handle does nothing";
}

TEST_F(AnimationControllerTest, TheSpinSwingsBothArmsApartAndTracksCompose)
{
    const BoneDeltas half = controller.AnimSpinStrike(0.5f);
    // The angle has no sign, so the two checks below turn the x axis and read its y: positive for
    // the left arm, negative for the right.
    EXPECT_NEAR(glm::angle(half.at("Left").deltaRot) * RadToDeg, 120, 1e-3);
    EXPECT_NEAR((half.at("Left").deltaRot * Vec3(1, 0, 0)).y, std::sin(120 * DegToRad), 1e-4);
    EXPECT_NEAR((half.at("Right").deltaRot * Vec3(1, 0, 0)).y, -std::sin(120 * DegToRad), 1e-4);
    EXPECT_FLOAT_EQ(half.at("Right").deltaScale.y, 0.5f);
    const BoneDeltas end = controller.AnimSpinStrike(1);
    // At the end the turn is back to none while the offset still holds its full stretch, which is
    // left for the fade to take away.
    EXPECT_NEAR(glm::angle(end.at("Left").deltaRot), 0, 1e-4);
    EXPECT_FLOAT_EQ(end.at("Left").deltaScale.y, 0.5f);

    // The later track turns nearer the rest rotation.
    const Quat first = Euler(0, 0, 40), second = Euler(25, 0, 0);
    controller.Play([&](float) { return BoneDeltas{{"Right", {.deltaRot = first}}}; }, 10);
    controller.Play([&](float) { return BoneDeltas{{"Right", {.deltaRot = second}}}; }, 10);
    Step();
    // Quaternion products depend on their order: the rest rotation stands leftmost and each later
    // track goes between it and the earlier ones. Swapping second and first gives another pose.
    const Quat expected = Euler(0, 30, 0) * second * first;
    // q and -q are the same rotation, hence the absolute value of the dot product.
    EXPECT_NEAR(std::abs(glm::dot(right.LocalRotation(), expected)), 1, 1e-5);
}

TEST_F(AnimationControllerTest, StrikesNeedTheirBoneAndARestPoseIsCapturedOnFirstUse)
{
    // Removes the right arm's entry, so both right-hand test strikes find no bone to move.
    controller.bones.pop_back();
    controller.TestPunchRight();
    controller.TestHookRight();
    EXPECT_TRUE(controller.activeTracks.empty());
    controller.PlayHookRight(0.2f);
    EXPECT_EQ(controller.activeTracks.size(), 1U) << "the play operations do not check";

    SceneObject& extra = rig.AddChild("Extra");
    extra.SetLocalScale(2);
    controller.bones.push_back({.key = "Extra", .tf = extra});
    // Extra joined the list after InitDefaults, so its rest scale of 2 has to be captured during
    // this step, while the hook's track is running.
    Step();
    EXPECT_EQ(extra.LocalScale(), Vec3(2)) << "not squashed to a never-captured zero";

    SceneObject& keyless = rig.AddChild("Keyless");
    keyless.SetLocalScale(3);
    controller.bones.push_back({.tf = keyless});
    controller.Play([](float) { return BoneDeltas{{"", {.deltaScale = {0, 1, 0}}}}; }, 0.1f);
    Step();
    EXPECT_EQ(keyless.LocalScale(), Vec3(3)) << "a bone without a key is left alone";
    controller.AuthorCaptureKey();
    // Three bones are listed, but just Left and Extra have a key.
    EXPECT_EQ(controller.authoring.keys.at(0).bones.size(), 2U) << "and is not captured";
}

TEST_F(AnimationControllerTest, AuthoredKeysInterpolateFromRestAndHoldTheirLastPose)
{
    using Keyframe = Controller::AnimKeyframe;
    const auto at = [](float t, Vec3 position) {
        return Keyframe{.t = t, .bones = {{.key = "Left", .deltaPos = position}}};
    };
    const Controller::AuthoredAnim one{.keys = {at(0.5f, {0, 1, 0})}};
    // A lone key at 0.5 is approached from rest at time 0, so 0.25 is half way. Past the key its
    // pose holds.
    EXPECT_NEAR(Controller::EvalAuthored(one, 0.25f)->at("Left").deltaPos.y, 0.5f, 1e-5);
    EXPECT_NEAR(Controller::EvalAuthored(one, 0.8f)->at("Left").deltaPos.y, 1, 1e-5);

    // The keys are given in reverse, so evaluation must not rely on their order in the list. Time
    // 0.4 is midway between 0.2 and 0.6, hence 1.5.
    const Controller::AuthoredAnim two{.keys = {at(0.6f, {0, 2, 0}), at(0.2f, {0, 1, 0})}};
    EXPECT_NEAR(Controller::EvalAuthored(two, 0.9f)->at("Left").deltaPos.y, 2, 1e-5);
    EXPECT_NEAR(Controller::EvalAuthored(two, 0.4f)->at("Left").deltaPos.y, 1.5f, 1e-5);
    EXPECT_FALSE(Controller::EvalAuthored({}, 0.5f));
    const Controller::AuthoredAnim keyless{.keys = {Keyframe{.t = 0.5f, .bones = {{.deltaPos = {1, 0, 0}}}}}};
    EXPECT_FALSE(Controller::EvalAuthored(keyless, 0.7f)->contains("")) << "an entry without a key is ignored";

    // Each bone appears in one of the two keys only; the key that lacks it counts as no offset. At
    // 0.5 Left has fallen from 1 to 0.5 and Right has risen from 0 to 2.
    const Controller::AuthoredAnim onlyOne{
        .keys = {at(0, {1, 0, 0}), Keyframe{.t = 1, .bones = {{.key = "Right", .deltaPos = {0, 0, 4}}}}}};
    const BoneDeltas mid = *Controller::EvalAuthored(onlyOne, 0.5f);
    EXPECT_NEAR(mid.at("Left").deltaPos.x, 0.5f, 1e-5) << "to the identity offset";
    EXPECT_NEAR(mid.at("Right").deltaPos.z, 2, 1e-5) << "from the identity offset";
}

TEST_F(AnimationControllerTest, ThePoseIsCapturedSavedAndPlayedFromTheLibrary)
{
    // A time beyond 1 is stored as 1.
    controller.authorCaptureT = 1.7f;
    left.SetLocalPosition({-0.5f, 1.4f, 0});
    controller.AuthorCaptureKey();
    ASSERT_EQ(controller.authoring.keys.size(), 1U);
    EXPECT_EQ(controller.authoring.keys[0].t, 1);
    // Keys hold offsets from rest, not positions: 1.4 - 1 = 0.4.
    EXPECT_NEAR(controller.authoring.keys[0].bones[0].deltaPos.y, 0.4f, 1e-5);

    controller.LibraryPlay();
    EXPECT_TRUE(controller.activeTracks.empty()) << "an empty library plays nothing";
    controller.AuthorSave();
    // The library entry is a copy, so renaming the working animation leaves the saved name as it
    // was.
    controller.authoring.name = "Changed";
    ASSERT_EQ(controller.library.size(), 1U);
    EXPECT_EQ(controller.library[0].name, "NewAnim");

    // Indices below and above the range are brought back to the only entry, so each call starts
    // one track.
    for (const int index : {-3, 5}) {
        controller.libraryPlayIndex = index;
        controller.LibraryPlay();
    }
    EXPECT_EQ(controller.activeTracks.size(), 2U);
    EXPECT_NEAR(controller.activeTracks[0].duration, 0.4f, 1e-6);
    // 24 frames are the full 0.4 s. Offsets add up, so two tracks of 0.4 lift the arm from 1 to
    // 1.8.
    Step(24);
    EXPECT_NEAR(left.LocalPosition().y, 1 + 2 * 0.4f, 1e-3) << "both tracks play the one entry";
}

} // namespace
} // namespace Vardello::Prototype
