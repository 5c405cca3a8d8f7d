/*
 * Builds fighter models without the game around them and checks their meshes, poses and animation
 * states. Poses are read from the positions of hands, feet and head after the animator has been
 * updated, so each helper updates it before anything is measured. Static poses are set directly,
 * while the tests of transitions and footsteps let simulated time run.
 */
#include "content/fighters/FighterAnimation.h"
#include "content/fighters/FighterLook.h"
#include "content/fighters/FighterModel.h"
#include "engine/core/Assets.h"
#include "engine/render/Camera.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "support/EngineTest.h"

using namespace Vardello;
using namespace Vardello::Content;

namespace {

class FighterTest : public Testing::EngineTest {
protected:
    static FighterModel Fighter(std::string_view look, Vec3 position = {})
    {
        SceneObject& object = SceneObject::Create("Fighter");
        object.SetPosition(position);
        return AddFighterModel(object, look);
    }

    static void Show(const FighterModel& fighter, std::string_view state, float normalizedTime)
    {
        fighter.animator.Play(state, 0, normalizedTime);
        // An update of zero seconds applies the pose without moving past the requested time.
        fighter.animator.Update(0);
    }
};

TEST_F(FighterTest, EveryLookStandsOnTheGroundWithinItsTriangleBudget)
{
    SceneObject& eye = SceneObject::Create("Camera");
    eye.SetPosition({0, 17, 26});
    eye.LookAt({0, 0, -9});
    eye.Add<Camera>().fieldOfView = 40;

    int place = 0;
    for (const std::string& look : FighterLook::Keys()) {
        // Rows of four: place 5 gets x = 4.5 - 1 * 3 = 1.5 and z = 1 * -4 + 3 = -1. The integer
        // division is what picks the row.
        const FighterModel fighter = Fighter(look, Vec3(4.5 - place % 4 * 3, 0, place / 4 * -4 + 3));
        // The baked mesh has the pose applied, so this measures the feet as they are drawn.
        const Bounds bounds = fighter.renderer.BakeMesh()->LocalBounds();
        EXPECT_NEAR(bounds.Min().y, 0, 0.02f) << look;
        EXPECT_LE(fighter.renderer.mesh->TriangleCount(), 850u) << look;
        ++place;
    }
    // At z = 99 this extra player is behind the camera and stays out of the picture.
    EXPECT_NEAR(Fighter("player", {0, 0, 99}).height, 1.8f, 0.05f);
    EXPECT_THROW(Fighter("nobody"), AssetError);
    Screenshot("fighters");
}

TEST_F(FighterTest, EveryStrikeLandsInAPoseOfItsOwnAndRecovers)
{
    const FighterModel fighter = Fighter("player");
    const auto pose = [&](std::string_view state, float time) {
        Show(fighter, state, time);
        return std::array{fighter.leftHand.Position(), fighter.rightHand.Position(), fighter.leftFoot.Position(),
                          fighter.rightFoot.Position()};
    };
    // Adds up how far each hand and foot is from its place in the other pose, so a small shift in
    // all four counts like a larger one in a single limb.
    const auto difference = [](const auto& a, const auto& b) {
        float sum = 0;
        for (std::size_t i = 0; i < a.size(); ++i)
            sum += Distance(a[i], b[i]);
        return sum;
    };

    const auto guard = pose("CombatLocomotion", 0);
    std::vector<std::pair<std::string, std::array<Vec3, 4>>> blows;
    for (const AssetNode& clip : Assets::Load("clips/strikes.json").Members()) {
        const std::string& name = clip.Key();
        const auto blow = pose(name, StrikeHitPoint);
        // The limbs must cover clearly more than 0.8 in total between a third of the clip and the
        // hit, or the blow would look slow.
        EXPECT_GT(difference(blow, pose(name, 0.33f)), 0.8f) << name << " has no snap";
        EXPECT_LT(difference(pose(name, 1), guard), 0.01f) << name;
        // Comparing only with the blows stored so far covers each pair once and never a blow with
        // itself.
        for (const auto& [otherName, other] : blows)
            EXPECT_GT(difference(blow, other), 0.4f) << name << " looks like " << otherName;
        blows.emplace_back(name, blow);
    }

    fighter.animator.SetBool("Mirror", true);
    Show(fighter, "Cross", StrikeHitPoint);
    EXPECT_GT(fighter.leftHand.Position().z, 1.2f);
}

TEST_F(FighterTest, ItsFlagsTakeItDownAndUpAgain)
{
    const FighterModel fighter = Fighter("enemy_punk");
    // Every call goes on from the state the last one left, so the order of the checks below is
    // part of the test.
    const auto after = [&](const char* flag, bool value, float seconds) {
        fighter.animator.SetBool(flag, value);
        RunFor(seconds);
        fighter.animator.Update(0);
        return fighter.animator.CurrentState().name;
    };

    EXPECT_EQ(after("IsCombat", true, 0.3f), "CombatLocomotion");
    EXPECT_EQ(after("IsKnockdown", true, 1), "Knockdown");
    EXPECT_LT(fighter.head.Position().y, 0.4f);
    EXPECT_EQ(after("IsKnockdown", false, 0.3f), "GetUp");
    // A second knockdown interrupts getting up. After that, death outranks it, and clearing the
    // knockdown doesn't wake the dead.
    EXPECT_EQ(after("IsKnockdown", true, 0.2f), "Knockdown");
    EXPECT_EQ(after("IsDead", true, 2), "Death");
    EXPECT_EQ(after("IsKnockdown", false, 0.2f), "Death");
    EXPECT_EQ(after("IsDead", false, 0.3f), "Revive");
    EXPECT_EQ(after("IsCombat", false, 1.5f), "Locomotion");
    EXPECT_GT(fighter.head.Position().y, 1.2f);
}

TEST_F(FighterTest, RunningMakesFootstepsAndStandingDoesNot)
{
    const FighterModel fighter = Fighter("player");
    int footsteps = 0;
    fighter.animator.OnClipEvent.Subscribe(scope, [&](std::string_view name) { footsteps += name == "Footstep"; });
    RunFor(2);
    EXPECT_EQ(footsteps, 0);

    fighter.animator.SetFloat("MoveY", 1);
    fighter.animator.SetFloat("LocomotionSpeedMult", 3);
    RunFor(2);
    // Two seconds at this speed give about 8 footsteps, or four a second; one more or less depends
    // on where the cycle starts.
    EXPECT_NEAR(footsteps, 8, 1);
}

} // namespace
