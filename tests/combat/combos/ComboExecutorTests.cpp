/*
 * Drives the combo executors of the player and of enemies through hand-made combos and checks
 * timing, movement, targeting, damage and clean-up. Strikes raise start and end events, and after
 * the last one comes a finishing tail in which the executor is no longer active but still
 * executes. That difference between IsActive and IsExecuting decides whether a new combo may
 * start. Dummy places an enemy at the given x and z.
 */
#include "combat/combos/AnimComboController.h"
#include "combat/combos/ComboTargeting.h"
#include "combat/combos/CombosTest.h"
#include "engine/animation/Animator.h"
#include "engine/input/Inputs.h"
#include "engine/navigation/NavAgent.h"
#include "engine/platform/Haptics.h"

namespace Vardello {
namespace {

using namespace Combat;
using ::testing::ElementsAre;
using ::testing::FloatNear;

using ComboExecutorTest = CombosTest;

TEST_F(ComboExecutorTest, StrikesShareTheDamageByWeight)
{
    const auto sharesOf = [](std::vector<float> weights) {
        Combo combo;
        for (const float weight : weights)
            combo.strikes.push_back({.damageWeight = weight});
        for (int index = 0; index < combo.StrikeCount(); ++index)
            weights[index] = combo.GetStrikeDamageNormalizedWeight(index);
        return weights;
    };
    EXPECT_THAT(sharesOf({2, 1, 1}), ElementsAre(0.5f, 0.25f, 0.25f));
    // Without any weight the strikes share evenly, and a negative weight counts as zero: -3 and 1
    // give 0 and 1.
    EXPECT_THAT(sharesOf({0, 0}), ElementsAre(0.5f, 0.5f));
    EXPECT_THAT(sharesOf({-3, 1}), ElementsAre(0, 1));
}

TEST_F(ComboExecutorTest, ADashDelaysTheStrikeAndACastHidesItsAnimationInItsLastPart)
{
    EnemyController& enemy = Dummy(0, 3.8f);
    enemy.agent->SetEnabled(false);
    Combo::StrikeRef cast = Jab();
    cast.type = Combo::StrikeTypes::Cast;
    cast.castDuration = 1;
    std::vector<float> moments;
    const float begun = Time::Now() + Frame;
    Executor().OnStrikeStart.Subscribe(scope, [&] { moments.push_back(Time::Now() - begun); });
    Executor().OnStrikeEnd.Subscribe(scope, [&] { moments.push_back(Time::Now() - begun); });

    // The first strike starts at 3.6 / 15 = 0.24 s and ends at 0.54. After a delay of 0.3 s the
    // cast runs from 0.84 to 1.84, and its strike starts 0.3 s before that end, at 1.54, so the
    // animation adds no time of its own.
    Play(MakeCombo({Jab(), cast}));

    // A dash of 3.6 m at 15 m/s, a strike of 0.3 s, delays of 0.3 s, and a cast of 1 s.
    EXPECT_THAT(moments, ElementsAre(FloatNear(0.24f, Frame), FloatNear(0.54f, Frame), FloatNear(1.54f, 2 * Frame),
                                     FloatNear(1.84f, 2 * Frame)));
    // The lunge of 0.55 m was measured before the dash, and comes on top of it.
    EXPECT_NEAR(Player().Position().z, 4.15f, 0.06f);
    EXPECT_EQ(DamageTo(enemy), 100);
    EXPECT_TRUE(Executor().IsExecuting());
    RunFor(0.3f);
    EXPECT_FALSE(Executor().IsExecuting());
    EXPECT_EQ(Executor().CurrentTarget(), nullptr);
}

TEST_F(ComboExecutorTest, ThePlayerClosesInOnlyOnTargetsWithinTheDashAndLungeRanges)
{
    struct Case {
        float distance;
        bool dashToTarget;
        bool stickHeld;
        float moved;
    };
    // In the expected moves the dash stops 0.2 m short of the enemy (3 - 2.8) and the lunge closes
    // in to 3.25 m (3.45 - 0.2), so at 3 m no lunge is needed. At 5 m and beyond the enemy is out
    // of reach, and the player steps 0.75 m only while the stick is held.
    for (const Case& test : {Case{3, false, false, 0},
                             {3, true, false, 2.8f},
                             {3.45f, false, false, 0.2f},
                             {5, true, false, 0},
                             {5, true, true, 0.75f},
                             {20, true, true, 0.75f}}) {
        SCOPED_TRACE(test.distance);
        // The player stays where the last case left him, so the distance and the move are measured
        // from there.
        const float start = Player().Position().z;
        EnemyController& enemy = Dummy(0, start + test.distance);
        Combo::StrikeRef strike = Jab();
        strike.dashToTarget = test.dashToTarget;
        Inputs::SetOnScreenStick({0, test.stickHeld ? 1 : 0});
        Play(MakeCombo({strike}));
        Inputs::SetOnScreenStick({});
        EXPECT_NEAR(Player().Position().z - start, test.moved, 0.05f);
        Despawn(enemy);
    }
}

TEST_F(ComboExecutorTest, TheStickChoosesAmongEnemiesAndTheCurrentTargetIsSticky)
{
    using ComboTargeting::PickInDetectByInputDirection;
    EnemyController& beside = Dummy(3, 0);
    EnemyController& ahead = Dummy(0, 4);
    EnemyController& behind = Dummy(0, -3.2f);
    Dummy(-7.6f, 0);

    // Without the stick the nearest, at 3 m, is chosen. The current target is kept at 3.2 m, only
    // a little farther, but not at 4 m. The dummy at 7.6 m is not chosen even with the stick
    // pointing straight at it.
    EXPECT_EQ(PickInDetectByInputDirection({}, {}, nullptr), &beside);
    EXPECT_EQ(PickInDetectByInputDirection({}, Axis::Forward, &beside), &ahead);
    EXPECT_EQ(PickInDetectByInputDirection({}, {}, &behind), &behind);
    EXPECT_EQ(PickInDetectByInputDirection({}, {}, &ahead), &beside);
    EXPECT_EQ(PickInDetectByInputDirection({}, -Axis::Right, nullptr), &beside);
    beside.SetUntargetable("test");
    EXPECT_EQ(PickInDetectByInputDirection({}, {}, &beside), &behind);
}

TEST_F(ComboExecutorTest, RefusesWhileRunningOrCoolingDownAndAnEnemyWithoutATarget)
{
    RuntimeCombo& skill = *Player().combos.Get(ComboNames::MASTER_1_1);
    RuntimeCombo& other = MakeCombo({Jab()});
    Executor().StartCombo(&skill);
    Executor().StartCombo(&other);
    EXPECT_EQ(Executor().CurrentCombo(), &skill);
    EXPECT_FLOAT_EQ(skill.GetCooldownRemaining(), 6);
    ASSERT_TRUE(RunUntil([] { return !Executor().IsActive(); }));

    // Started in the tail of the last combo, it must survive the end of that tail.
    Executor().StartCombo(&other);
    RunFor(0.28f);
    EXPECT_TRUE(Executor().IsActive());
    Executor().Cancel();

    Executor().StartCombo(&skill);
    EXPECT_FALSE(Executor().IsExecuting());
    // A refusal by cooldown still makes the refused combo the current one, whereas a refusal while
    // another runs leaves that other in place.
    EXPECT_EQ(Executor().CurrentCombo(), &skill);

    ComboExecutor& enemy = *Dummy(0, 2).comboExecutor;
    enemy.StartCombo(&other, nullptr);
    EXPECT_FALSE(enemy.IsActive());
}

TEST_F(ComboExecutorTest, HitsEarnTheFirstHitBonusMasteryAndHapticsAndWhiffsDoNot)
{
    RuntimeCombo& combo = MakeCombo({Jab(), Jab()});
    combo.Stats()->GetOrCreateStat(ComboStatType::FirstHitBonus).AddModifier(Stats::StatType::Flat, 0.5, "Test");
    std::vector<HapticPreset> buzzes;
    Haptics::OnPlayed().Subscribe(scope, [&](HapticPreset preset) { buzzes.push_back(preset); });

    Play(combo);
    EXPECT_EQ(combo.Mastery()->Uses(), 0);

    EnemyController& enemy = Dummy(0, 1.5f);
    Play(combo);
    // Each jab deals 50. The bonus of 0.5 raises the first hit to 50 * 1.5 = 75, and the second
    // play adds another 125, so the bonus returns with each play.
    EXPECT_EQ(DamageTo(enemy), 75 + 50);
    Play(combo);
    EXPECT_EQ(DamageTo(enemy), 250);
    EXPECT_EQ(combo.Mastery()->Uses(), 4);

    Dummy(0, -1.5f);
    // Only the first buzz of the jabs is kept, so that the area's must follow it: a single one,
    // though dummies stand on both sides of the player.
    buzzes.resize(1);
    Play(MakeCombo({Area(std::make_shared<Hits::HitVariants::HitAoeSphere>())}));
    EXPECT_THAT(buzzes, ElementsAre(HapticPreset::SoftImpact, HapticPreset::MediumImpact));
}

TEST_F(ComboExecutorTest, AJumpEndsOnTheGroundHoweverTheStrikeEnds)
{
    EnemyController& enemy = Spawn("enemy_punk", {0, 0, 3}, R"({"hp": 1000, "detectRadius": 0.01, "damage": 7})");
    Combo::StrikeRef leap = Jab();
    leap.duration = 1;
    leap.jumpArcHeight = 2;
    leap.spinTurns = 1;
    RuntimeCombo& combo = MakeCombo({leap});

    // The first ending lets the strike of 1 s run out, the second cancels it, and the third takes
    // its target away. The third must stay last, because the player remains untargetable after it.
    const std::function<void()> endings[] = {
        [&] { RunFor(0.6f); },
        [&] { enemy.comboExecutor->Cancel(); },
        [&] {
            Player().SetUntargetable("test");
            Step();
        },
    };
    for (const auto& end : endings) {
        enemy.comboExecutor->StartCombo(&combo, &Player());
        RunFor(0.55f);
        // At 0.55 s the leap is just past the middle of its 1 s: close to the full height of 2,
        // and about halfway through its one turn, hence more than 150 degrees.
        EXPECT_NEAR(enemy.modelRoot->LocalPosition().y, 2, 0.02f);
        EXPECT_GT(Angle(enemy.modelRoot->Forward(), enemy.Object().Forward()), 150);
        EXPECT_TRUE(enemy.IsUntargetable());

        end();
        EXPECT_FALSE(enemy.comboExecutor->IsActive());
        EXPECT_EQ(enemy.modelRoot->LocalPosition().y, 0);
        EXPECT_EQ(enemy.modelRoot->LocalRotation(), Quat());
        EXPECT_FALSE(enemy.IsUntargetable());
    }
    // Just the jump that ran to its end landed a hit; the two cut short dealt nothing.
    EXPECT_EQ(DamageTo(Player()), 7);
}

TEST_F(ComboExecutorTest, AfterTheLastBlowTheFighterTurnsFromTheFallenToTheNextEnemy)
{
    Spawn("enemy_punk", {0, 0, 2}, R"({"hp": 50})");
    Dummy(6, 0);
    Play(MakeCombo({Jab()}));
    ASSERT_TRUE(Executor().IsExecuting()) << "still in its finishing pose";
    RunFor(0.2f);
    EXPECT_LT(Angle(Player().Object().Forward(), Axis::Right), 30);
}

TEST_F(ComboExecutorTest, AComboCancelledByItsOwnHitGoesNoFurther)
{
    EnemyController& enemy = Dummy(0, 2);
    // Cancelling from within the damage event re-enters the executor in the middle of its own
    // strike: it must not go on to the second jab, and must report the finish just once.
    enemy.OnTakeDamage.Subscribe(scope, [] { Executor().Cancel(); });
    int finishes = 0;
    Executor().OnFinish.Subscribe(scope, [&] { ++finishes; });
    Play(MakeCombo({Jab(), Jab()}));
    RunFor(1);
    EXPECT_EQ(DamageTo(enemy), 50);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(Executor().simpleAnim->animator->speed, 1);
}

TEST_F(ComboExecutorTest, TheClipReachesItsHitPointAtEveryImpactEvenRightAfterAHit)
{
    Dummy(0, 2);
    Combo::StrikeRef quick = Jab();
    quick.duration = 0.2f;
    // Without delays the second strike begins right after the first hit has slowed the animator,
    // and its clip must still reach the middle at the impact.
    quick.delayAnimation = quick.delayAfterStrike = 0;
    std::vector<float> clipTimes;
    const Animator& animator = *Executor().simpleAnim->animator;
    Executor().OnStrikeEnd.Subscribe(scope, [&] { clipTimes.push_back(animator.CurrentState().normalizedTime); });

    Play(MakeCombo({quick, quick}));
    EXPECT_THAT(clipTimes, ElementsAre(FloatNear(0.5f, 0.06f), FloatNear(0.5f, 0.06f)));
    EXPECT_FLOAT_EQ(animator.speed, 0.1f);
    RunFor(0.1f);
    EXPECT_EQ(animator.speed, 1);
}

TEST_F(ComboExecutorTest, TheStandingFootIsHeldWithinALimitAndThenReleased)
{
    using enum CombatFootPlantMode;
    // The standing foot is the one opposite the kicking leg, whatever the case of the key.
    // Mirroring swaps the sides, and a key that names no leg plants both feet.
    EXPECT_EQ(AnimComboController::ResolveFootPlantMode({.key = "Leg_L_kick"}), RightFoot);
    EXPECT_EQ(AnimComboController::ResolveFootPlantMode({.key = "leg_l_kick", .mirrorAnimation = true}), LeftFoot);
    EXPECT_EQ(AnimComboController::ResolveFootPlantMode({.key = "jab"}), BothFeet);
    EXPECT_FALSE(AnimComboController::ShouldCompensateFootSliding({.key = "jump_leg_l"}));

    auto& compensator = Player().Object().Get<CombatFootPlantCompensator>();
    ASSERT_TRUE(compensator.leftFoot && compensator.rightFoot);
    // The animation is frozen so that only the shift of the body can move the foot.
    compensator.animator->speed = 0;
    const Vec3 planted = compensator.leftFoot->Position();
    compensator.BeginPlant(LeftFoot);
    Player().ChangePosition({0.2f, 0, 0}, "test");
    RunFor(0.3f);
    EXPECT_LT(Distance(compensator.leftFoot->Position(), planted), 0.01f);

    Player().ChangePosition({2, 0, 0}, "test");
    RunFor(0.3f);
    // A shift of 2 m is more than the correction may cover: it stops at 0.35 m, and the foot
    // slides for the rest.
    EXPECT_NEAR(Length(compensator.correctionRoot->LocalPosition()), 0.35f, 0.001f);
    compensator.EndPlant();
    RunFor(0.7f);
    EXPECT_EQ(compensator.correctionRoot->LocalPosition(), Vec3());
}

} // namespace
} // namespace Vardello
