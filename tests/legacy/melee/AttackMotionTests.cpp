/*
 * Runs a jab between two characters in small time steps and checks how its motion mode moves the
 * attacker and switches the two root-motion flags. Each test sets the mode, adjusts the clips,
 * presses A, and then advances to a phase or for a set time before looking. The flags are shared
 * state on the attacker's motion, written by the running attack, so each check depends on how far
 * the skill has got.
 */
#include "MeleeFightTest.h"

#include "engine/character/CharacterMotion.h"
#include "legacy/melee/MeleeSequence.h"

using namespace Melee;

namespace {

using MeleeMotionFight = Testing::MeleeFightTest;

// A condition that refuses every time, used to make a warp's condition list fail.
class Never final : public Engine::Scripting::Condition {
public:
    bool Run(const Engine::Scripting::Args&) const override { return false; }
    std::string Summary() const override { return "never"; }
};

// The jab's default timeline: 0.18 s of anticipation, and a warp over the first 0.18 s.
TEST_F(MeleeMotionFight, AWarpCarriesTheAttackerToItsPlaceAndSendsThePartnerIntoTheSyncedReaction)
{
    MeleeTesting::ChangeSkill(*jab, [](SkillSettings& skill) {
        skill.m_Motion = MeleeMotion::MotionWarp;
        skill.m_SyncReaction = Flinch(0.6f);
    });
    ClipMeleeMotionWarping& warp = *jab->GetMotionWarp();
    warp.m_Easing = Engine::Ease::Linear;
    warp.m_Self = Engine::Scripting::Constant(Engine::Scripting::Location{Engine::Vec3(0, 0, 0.3f), std::nullopt});
    const Engine::Vec3 start = attacker.Motion().Position();

    attackerStance.InputExecute(MeleeKey::A);
    Step();
    // The partner is sent into the reaction as the skill starts, before any blow.
    EXPECT_EQ(defenderStance.CurrentPhase(), MeleePhase::Reaction);
    Step();
    // While the warp sets the position, root motion may not move the attacker as well.
    EXPECT_FALSE(attacker.Motion().mayUseRootMotionPosition);
    RunFor(0.07f);
    const float halfway = attacker.Motion().Position().z;
    EXPECT_GT(halfway, start.z + 0.05f);
    // The bounds are loose because the exact position depends on the step length; they show only
    // that the attacker is under way and has not yet arrived.
    EXPECT_LT(halfway, 0.28f);

    // The warp's last step lands the attacker on its place, and root motion is free again after it.
    ASSERT_TRUE(RunToPhase(attackerStance, MeleePhase::Strike));
    EXPECT_NEAR(attacker.Motion().Position().z, 0.3f, 0.02f);
    EXPECT_NEAR(attacker.Motion().Position().x, start.x, 1e-3f);
    Step();
    EXPECT_TRUE(attacker.Motion().mayUseRootMotionPosition);

    // A synced blow neither damages poise nor starts a fallback reaction, but it is still reported.
    EXPECT_EQ(TakeEvents(), (std::vector<std::string>{"attacker use-hit root 0", "defender before-hit right hand",
                                                      "defender hit 1", "defender after-hit"}));
    // The partner is still in the reaction it was sent into at the start, so the blow did not
    // replace it.
    EXPECT_TRUE(defenderStance.Attacks().ReactionAsset == jab->SyncReaction());
}

TEST_F(MeleeMotionFight, AWarpWhoseConditionsFailLeavesTheAttackerWhereItStands)
{
    MeleeTesting::ChangeSkill(*jab, [](SkillSettings& skill) { skill.m_Motion = MeleeMotion::MotionWarp; });
    ClipMeleeMotionWarping& warp = *jab->GetMotionWarp();
    warp.m_Self = Engine::Scripting::Constant(Engine::Scripting::Location{Engine::Vec3(0, 0, 0.3f), std::nullopt});
    // One failing condition is enough to drop the warp. The attack itself goes on and still
    // reaches its strike.
    warp.m_Conditions = Engine::Scripting::ConditionList({std::make_shared<Never>()});
    const Engine::Vec3 start = attacker.Motion().Position();
    attackerStance.InputExecute(MeleeKey::A);
    ASSERT_TRUE(RunToPhase(attackerStance, MeleePhase::Strike));
    EXPECT_NEAR(attacker.Motion().Position().z, start.z, 1e-3f);
    EXPECT_TRUE(attacker.Motion().mayUseRootMotionPosition);
}

TEST_F(MeleeMotionFight, RootMotionIsHeldBackUntilItsClipsStartAndFreedWhenTheSkillEnds)
{
    MeleeTesting::ChangeSkill(*jab, [](SkillSettings& skill) { skill.m_Motion = MeleeMotion::RootMotion; });
    // Position from 0.2 of the timeline on, rotation from 0.6 on.
    jab->Sequence()
        .Value()
        .FirstClip<ClipMeleeRootMotionPosition>(MeleeSequence::TRACK_ROOT_MOTION_POSITION)
        ->SetTime(0.2f);
    jab->Sequence()
        .Value()
        .FirstClip<ClipMeleeRootMotionRotation>(MeleeSequence::TRACK_ROOT_MOTION_ROTATION)
        ->SetTime(0.6f);
    // Reads both flags afresh at each call, so one helper serves every moment checked below.
    const auto flags = [&] {
        return std::pair(attacker.Motion().mayUseRootMotionPosition, attacker.Motion().mayUseRootMotionRotation);
    };
    attackerStance.InputExecute(MeleeKey::A);
    Step(2);
    // Both flags are already off before either clip has begun, which is what keeps the early part
    // of the skill still.
    EXPECT_EQ(flags(), std::pair(false, false));
    RunFor(0.15f);
    EXPECT_EQ(flags(), std::pair(true, false));
    RunFor(0.25f);
    EXPECT_EQ(flags(), std::pair(true, true));
    attackerStance.ForceCancel();
    // The flag was true when the skill was cancelled. Clearing it by hand makes a late write
    // visible: an attack state still running would set it again in the next step.
    attacker.Motion().mayUseRootMotionRotation = false;
    Step();
    EXPECT_FALSE(attacker.Motion().mayUseRootMotionRotation) << "no attack state writes the flags once it has ended";
}

} // namespace
