/*
 * Plays out whole blows between the two fighters of the fixture and checks the phases, the
 * counters and the exact order of the stance events. An attack starts either from a buffered
 * input, which an update picks up, or from PlaySkill, which changes the phase at once. A blow that
 * lands reports use-hit on the attacker, then before-hit, hit and after-hit on the struck stance,
 * and play-hit follows when the strike is over. Guard, dash, poise, invincibility and handlers
 * each cut that sequence short in their own way. TakeEvents empties the log, so each comparison
 * covers just what happened since the last one.
 */
#include "MeleeFightTest.h"

#include "engine/core/Time.h"

using namespace Melee;
using Events = std::vector<std::string>;

namespace {

using MeleeFight = Testing::MeleeFightTest;

TEST_F(MeleeFight, AChainIsMatchedChargedAndReleasedWithTheStanceEventsInOrder)
{
    attackerStance.InputExecute(MeleeKey::A);
    Step();
    EXPECT_EQ(attackerStance.CurrentPhase(), MeleePhase::Anticipation);
    ASSERT_TRUE(RunToPhase(attackerStance, MeleePhase::Strike));
    // The blow lands in the same update that enters the strike, so its four events are there as
    // soon as RunToPhase returns.
    EXPECT_EQ(TakeEvents(), (Events{"attacker use-hit root 0", "defender before-hit right hand", "defender hit 1",
                                    "defender after-hit"}));
    EXPECT_EQ(defenderStance.CurrentPhase(), MeleePhase::Reaction);

    // A tap in the strike waits in the buffer and plays the next item in the recovery.
    attackerStance.InputExecute(MeleeKey::A);
    ASSERT_TRUE(RunToPhase(attackerStance, MeleePhase::Recovery));
    // The recovery starts at 0.36 s and may be cancelled from 0.42 s, so cross should follow after
    // about 0.06 s; 0.2 s leaves room for it.
    ASSERT_TRUE(RunUntil([&] { return attackerStance.Attacks().ComboSkill == cross; }, 0.2f));
    ASSERT_TRUE(RunToPhase(attackerStance, MeleePhase::Strike));
    EXPECT_EQ(TakeEvents(), (Events{"attacker play-hit root 0", "attacker use-hit root 1",
                                    "defender before-hit right hand", "defender hit 2", "defender after-hit"}));

    // The third item is charged: held past its timeout and released.
    ASSERT_TRUE(RunToPhase(attackerStance, MeleePhase::Recovery));
    attackerStance.InputCharge(MeleeKey::C);
    ASSERT_TRUE(RunToPhase(attackerStance, MeleePhase::Charge));
    EXPECT_TRUE(attacker.IsBusy());
    // The item's timeout is 0.5 s, so 0.6 s takes the charge past it, and the phase must still
    // hold until the key is released.
    RunFor(0.6f);
    EXPECT_EQ(attackerStance.CurrentPhase(), MeleePhase::Charge);
    attackerStance.InputExecute(MeleeKey::C);
    Step();
    EXPECT_TRUE(attackerStance.Attacks().ComboSkill == heavy);
    ASSERT_TRUE(RunToPhase(attackerStance, MeleePhase::Strike));
    ASSERT_TRUE(RunToPhase(attackerStance, MeleePhase::None));
    // The log was last emptied at the strike of cross, so the end of that strike, play-hit root 1,
    // comes first here.
    EXPECT_EQ(TakeEvents(),
              (Events{"attacker play-hit root 1", "attacker use-hit root 2", "defender before-hit right hand",
                      "defender hit 3", "defender after-hit", "attacker play-hit root 2"}));
    EXPECT_FALSE(attacker.IsBusy());
}

TEST_F(MeleeFight, AChargeReleasedBeforeItsTimeoutEndsTheAttack)
{
    MeleeTesting::ChangeSkill(
        *heavy, [](SkillSettings& skill) { skill.m_Title = Engine::Scripting::Constant(std::string("Heavy")); });
    int chain = -1;
    // A second chain gives D a charge that can start from rest, without going through the two taps
    // of the first chain.
    sword->Combo()->ReplaceOrAdd({Item(MeleeKey::D, heavy, MeleeMode::Charge)}, -1, chain);
    attackerStance.InputCharge(MeleeKey::D);
    Step();
    EXPECT_EQ(attackerStance.CurrentPhase(), MeleePhase::Charge);
    // With 0.2 s held of a timeout of 0.5 s, the release comes too early: no strike follows and
    // nothing is reported.
    RunFor(0.2f);
    attackerStance.InputExecute(MeleeKey::D);
    Step();
    EXPECT_EQ(attackerStance.CurrentPhase(), MeleePhase::None);
    EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(MeleeFight, AGuardParriesAtOnceBlocksWhileItsDefenceLastsAndThenBreaks)
{
    MeleeTesting::ChangeSkill(*jab, [](SkillSettings& skill) { skill.m_Power = Engine::Scripting::Constant(4.0); });
    Engine::Guard& block = defender.Combat().Block();
    // Old events are dropped first, so the wait ends with the first event of the new blow and not
    // with a leftover such as the play-hit of the last one.
    const auto strike = [&] {
        TakeEvents();
        attackerStance.InputExecute(MeleeKey::A);
        return RunUntil([&] { return !events.empty(); }, 1);
    };
    const Events shielded{"attacker use-hit root 0", "defender before-hit right hand", "defender after-hit"};

    // The strike lands 0.18 s after the guard went up, within the parry time of 0.25 s: the attacker is thrown off.
    block.Raise();
    ASSERT_TRUE(strike());
    EXPECT_EQ(TakeEvents(), shielded);
    EXPECT_GT(block.LastParryTime(), Engine::Guard::NoTime);
    EXPECT_EQ(attackerStance.CurrentPhase(), MeleePhase::Reaction);
    // A parry costs no defence: the full 10 is still there for the blocks below.
    EXPECT_FLOAT_EQ(block.Defense(), 10);
    ASSERT_TRUE(RunToPhase(attackerStance, MeleePhase::None));

    // Strikes of power 4 on a defence of 10: two blocks, then the third breaks the guard.
    for (const float left : {6.f, 2.f}) {
        ASSERT_TRUE(strike());
        EXPECT_EQ(TakeEvents(), shielded);
        EXPECT_FLOAT_EQ(block.Defense(), left);
        // Unlike a parry, a block does not interrupt the attacker, whose strike goes on.
        EXPECT_EQ(attackerStance.CurrentPhase(), MeleePhase::Strike);
        ASSERT_TRUE(RunToPhase(attackerStance, MeleePhase::None));
    }
    EXPECT_EQ(block.LastBreakTime(), Engine::Guard::NoTime);
    // Only 2 of the defence is left against a power of 4, so this strike breaks the guard. The
    // partner still gets no hit event and does not go into a reaction.
    ASSERT_TRUE(strike());
    EXPECT_EQ(TakeEvents(), shielded);
    EXPECT_GT(block.LastBreakTime(), Engine::Guard::NoTime);
    EXPECT_FALSE(block.IsBlocking());
    EXPECT_NE(defenderStance.CurrentPhase(), MeleePhase::Reaction);
}

TEST_F(MeleeFight, AHitFromBehindTheGuardLands)
{
    // The identity rotation undoes the half turn of the fixture, so the partner now has its back
    // to the attacker.
    defender.Object().SetRotation(Engine::Quat(1, 0, 0, 0));
    defender.Combat().Block().Raise();
    // One second outlasts the parry time of 0.25 s, which leaves only the facing to decide whether
    // the raised guard counts.
    RunFor(1);
    attackerStance.InputExecute(MeleeKey::A);
    ASSERT_TRUE(RunToPhase(attackerStance, MeleePhase::Strike));
    EXPECT_EQ(TakeEvents(), (Events{"attacker use-hit root 0", "defender before-hit right hand", "defender hit 1",
                                    "defender after-hit"}));
    EXPECT_EQ(defenderStance.CurrentPhase(), MeleePhase::Reaction);
    EXPECT_EQ(defender.Combat().Block().LastBlockTime(), Engine::Guard::NoTime);
}

// Each fighter of the older scene fights with a clone of its kind's weapon: the clone keeps the gear, and combos of
// its own start empty, so that a fighter's combos never reach the template or another fighter.
TEST_F(MeleeFight, AClonedWeaponKeepsItsGearAndGetsANewEmptyComboAsset)
{
    // A third kind of source: the sword holds embedded combos, the guard was given none, and this
    // copy takes its combos from an asset.
    auto shared = std::make_shared<MeleeWeapon>(*sword);
    shared->m_Combos.m_CombosFrom = ComboSelector::CombosFrom::Asset;
    shared->m_Combos.m_CombosAsset = std::make_shared<Combos>(sword->Combo());
    // Copied before any cloning, to show at the end that the sword's own chains were left alone.
    const std::vector<int> roots = sword->Combo()->Roots();
    for (const auto& source : {sword, guard, shared}) {
        SCOPED_TRACE(source->name + (source == shared ? " of a shared asset" : ""));
        const auto clone = std::dynamic_pointer_cast<MeleeWeapon>(source->Clone());
        ASSERT_TRUE(clone);
        EXPECT_EQ(clone->name, source->name);
        // The reaction and the shield are compared as pointers: a clone shares them with its
        // source instead of copying them.
        EXPECT_EQ(clone->parriedReaction, source->parriedReaction);
        EXPECT_EQ(clone->m_Shield, source->m_Shield);
        EXPECT_EQ(clone->m_Combos.m_CombosFrom, ComboSelector::CombosFrom::Asset);
        ASSERT_TRUE(clone->m_Combos.m_CombosAsset);
        EXPECT_NE(clone->m_Combos.m_CombosAsset, source->m_Combos.m_CombosAsset);
        ASSERT_TRUE(clone->Combo());
        EXPECT_NE(clone->Combo(), sword->Combo());
        EXPECT_TRUE(clone->Combo()->Roots().empty());
    }
    EXPECT_EQ(sword->Combo()->Roots(), roots);
    // Without this, two empty lists would also compare equal and the check above would prove
    // nothing.
    EXPECT_FALSE(roots.empty());
}

TEST_F(MeleeFight, AnAttackingCharacterReactsOnlyOnceItsPoiseBreaks)
{
    struct Case {
        double armour;
        bool reacts;
    };
    auto lunge = MakeSkill("Lunge");
    // The same jab meets both armours: 5 withstands its poise damage and 0.5 does not.
    for (const Case& test : {Case{5, false}, Case{0.5, true}}) {
        SCOPED_TRACE(test.armour);
        attackerStance.ForceCancel();
        MeleeTesting::ChangeSkill(
            *lunge, [&](SkillSettings& skill) { skill.m_PoiseArmor = Engine::Scripting::Constant(test.armour); });
        // Gives the skill that was cancelled, and a reaction from the round before, time to fade
        // before the partner attacks again.
        RunFor(0.5f);
        defenderStance.PlaySkill(guard, lunge, nullptr);
        EXPECT_EQ(defenderStance.CurrentPhase(), MeleePhase::Anticipation);
        TakeEvents();
        attackerStance.InputExecute(MeleeKey::A);
        ASSERT_TRUE(RunToPhase(attackerStance, MeleePhase::Strike));
        const Events seen = TakeEvents();
        // Both fighters are in a skill here, so the partner's lines are counted instead of
        // comparing the whole log.
        EXPECT_EQ(std::ranges::count(seen, "defender before-hit right hand"), 1);
        EXPECT_EQ(std::ranges::count(seen, "defender after-hit"), 1);
        // Before-hit and after-hit come in both rounds, but the hit itself is reported only when
        // the poise breaks. Either hit number is accepted, since the rounds share one fixture.
        EXPECT_EQ(std::ranges::count(seen, "defender hit 1") + std::ranges::count(seen, "defender hit 2"),
                  test.reacts ? 1 : 0);
        EXPECT_EQ(defenderStance.CurrentPhase() == MeleePhase::Reaction, test.reacts);
    }
}

TEST_F(MeleeFight, ADodgedStrikeGoesToTheDashAndIsNotStruckAgainInTheSameBlow)
{
    std::vector<Engine::Scripting::Args> dodged;
    defender.Combat().GetDash().EventDodge.Subscribe(
        scope, [&dodged](const Engine::Scripting::Args& args) { dodged.push_back(args); });
    defender.Combat().GetDash().Start(1);
    attackerStance.InputExecute(MeleeKey::A);
    ASSERT_TRUE(RunToPhase(attackerStance, MeleePhase::Strike));
    ASSERT_EQ(dodged.size(), 1U);
    // In the dodge event the striker is Self and the dodger is Target.
    EXPECT_EQ(dodged[0].Self(), &attacker.Object());
    EXPECT_EQ(dodged[0].Target(), &defender.Object());
    EXPECT_EQ(TakeEvents(), (Events{"attacker use-hit root 0"}));
    // A dodged blow is not counted, and neither before-hit nor after-hit was reported for it.
    EXPECT_EQ(attackerStance.GetHitCountForTarget(defender.Object().InstanceId()), 0);

    // The blow has already passed through the dodger: stepping back in does not get it hit.
    defender.Combat().GetDash().Stop();
    // The strike lasts 0.18 s, so for these 0.1 s the fist is still active and could touch the
    // partner, who no longer dodges.
    RunFor(0.1f);
    EXPECT_EQ(TakeEvents(), Events{});
    EXPECT_EQ(defender.Combat().GetDash().DodgedCount(), 1);
    EXPECT_EQ(defenderStance.CurrentPhase(), MeleePhase::None);
}

TEST_F(MeleeFight, AHandlerThatMakesTheTargetInvincibleDropsTheHit)
{
    // Invincibility is looked at after before-hit has been raised, so a handler can still stop the
    // blow. After-hit comes all the same; only the hit between them is left out.
    defenderStance.EventOnBeforeHit.Subscribe(
        scope, [this](Engine::Character*, const std::string&, int) { defender.Combat().GetInvincibility().Set(1); });
    attackerStance.InputExecute(MeleeKey::A);
    ASSERT_TRUE(RunToPhase(attackerStance, MeleePhase::Strike));
    EXPECT_EQ(TakeEvents(),
              (Events{"attacker use-hit root 0", "defender before-hit right hand", "defender after-hit"}));
    // The dropped blow still counts as 1, whereas a dodged one leaves the count at 0.
    EXPECT_EQ(attackerStance.GetHitCountForTarget(defender.Object().InstanceId()), 1);
    EXPECT_EQ(defenderStance.CurrentPhase(), MeleePhase::None);
}

TEST_F(MeleeFight, TryToCancelKeepsTheBufferDuringTheSpanThatCannotBeCancelled)
{
    attackerStance.InputExecute(MeleeKey::A);
    ASSERT_TRUE(RunToPhase(attackerStance, MeleePhase::Strike));
    attackerStance.InputExecute(MeleeKey::A);
    // The strike begins at 0.18 s and cancelling is allowed from 0.42 s, so this attempt must fail
    // and leave the second tap queued.
    attackerStance.TryToCancel();
    EXPECT_FALSE(attackerStance.LastCancelSuccessful);
    EXPECT_TRUE(attackerStance.Input().HasExecuteInQueue());
    // The queued tap plays cross before the stance comes to rest: about 0.24 s of jab and 0.5 s of
    // cross, within the second that RunToPhase allows.
    ASSERT_TRUE(RunToPhase(attackerStance, MeleePhase::None));
    attackerStance.TryToCancel();
    EXPECT_TRUE(attackerStance.LastCancelSuccessful);
}

} // namespace

namespace {

TEST_F(MeleeFight, ClearedStrikesAndBlowsWithoutAStrikerLandAgain)
{
    attackerStance.InputExecute(MeleeKey::A);
    ASSERT_TRUE(RunToPhase(attackerStance, MeleePhase::Strike));
    Step(2);
    // The fist still touches the partner, but has struck it once already.
    EXPECT_EQ(TakeEvents().size(), 4U);
    attackerStance.ResetHitsBuffer();
    Step();
    // Clearing the struck targets lets the same strike land again as hit 2, without a second
    // use-hit.
    EXPECT_EQ(TakeEvents(), (Events{"defender before-hit right hand", "defender hit 2", "defender after-hit"}));
    attackerStance.RegisterNonStrikeHit(defender, "left foot");
    // A blow without a striker lands during the call, with no step, and reports use-hit again
    // under the limb it was given.
    EXPECT_EQ(TakeEvents(), (Events{"attacker use-hit root 0", "defender before-hit left foot", "defender hit 3",
                                    "defender after-hit"}));
    // Outside a skill there is nothing to land.
    ASSERT_TRUE(RunToPhase(attackerStance, MeleePhase::None));
    EXPECT_EQ(TakeEvents(), Events{"attacker play-hit root 0"});
    attackerStance.RegisterNonStrikeHit(defender, "left foot");
    EXPECT_TRUE(TakeEvents().empty());
}

} // namespace

namespace {

TEST_F(MeleeFight, ASkillPlayedOutsideTheCombosOfItsWeaponStillReportsItsStrikeAndRecovery)
{
    // The combo position is none (-1), which no chain of the weapon answers to; without a weapon nothing is told.
    struct Case {
        std::shared_ptr<MeleeWeapon> weapon;
        Events expected;
    };
    const Case cases[] = {
        {sword,
         {"attacker use-hit -1", "defender before-hit right hand", "defender hit 1", "defender after-hit",
          "attacker play-hit -1"}},
        {nullptr, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.weapon ? "sword" : "none");
        attackerStance.PlaySkill(test.weapon, jab, nullptr);
        ASSERT_TRUE(RunToPhase(attackerStance, MeleePhase::None));
        EXPECT_EQ(TakeEvents(), test.expected);
        // The partner's flinch lasts 0.5 s; it has to pass, and its events be dropped, before the
        // next round.
        RunFor(0.5f);
        TakeEvents();
    }
}

} // namespace

namespace {

TEST_F(MeleeFight, ASkillStartedByAHandlerOfTheBlowStrikesAfresh)
{
    // The partner's answer to the first blow starts the attacker's next skill from inside that blow.
    bool followed = false;
    defenderStance.EventOnHit.Subscribe(scope, [&](const MeleeStance::HitEventData&) {
        // The flag lets only the first blow start cross. Otherwise the hit of cross would start
        // cross again from inside itself, without end.
        if (!std::exchange(followed, true))
            attackerStance.PlaySkill(sword, cross, nullptr);
    });
    attackerStance.InputExecute(MeleeKey::A);
    ASSERT_TRUE(RunToPhase(attackerStance, MeleePhase::Strike));
    // Once the strike is seen from outside the update, cross has already taken the place of jab.
    EXPECT_TRUE(attackerStance.Attacks().ComboSkill == cross);
    ASSERT_TRUE(RunToPhase(attackerStance, MeleePhase::None));
    const Events seen = TakeEvents();
    EXPECT_EQ(std::ranges::count(seen, "defender hit 1"), 1);
    // The partner was struck by jab a moment ago, but the new skill must not remember that, so
    // cross lands as hit 2.
    EXPECT_EQ(std::ranges::count(seen, "defender hit 2"), 1);
}

} // namespace

namespace {

TEST_F(MeleeFight, AnAttackWithoutAStrikeIsAllAnticipationAndOneOfNoLengthEndsAtOnce)
{
    struct Case {
        float clip;
        float anticipation;
    };
    for (const Case& test : {Case{0.6f, 0.6f}, Case{0, 0}}) {
        SCOPED_TRACE(test.clip);
        auto feint = MakeSkill("Feint");
        // Without an animation the skill has no length, which gives the second case.
        if (test.clip == 0)
            MeleeTesting::ChangeSkill(*feint, [](SkillSettings& skill) { skill.m_Animation = nullptr; });
        auto& phases = *feint->Sequence().Value().Tracks()[MeleeSequence::TRACK_PHASES];
        // Taking the clip off the phase track leaves no strike. The feint is made anew in each
        // round, so jab and the other skills keep theirs.
        phases.Remove(*phases.Clips().front());
        attackerStance.PlaySkill(sword, feint, nullptr);
        // The update that sees the end leaves the skill.
        float lasted = 0;
        // At least one update is needed, since even a skill of no length is left only by an
        // update. The limit of 2 s ends the loop if the phase never changes.
        do {
            Step();
            lasted += Engine::Time::Delta();
        } while (attackerStance.CurrentPhase() == MeleePhase::Anticipation && lasted < 2);
        EXPECT_EQ(attackerStance.CurrentPhase(), MeleePhase::None);
        // The whole clip of 0.6 s counts as anticipation, not the 0.5 s after which a skill with a
        // strike ends. The tolerance takes up the length of a step.
        EXPECT_NEAR(lasted, test.anticipation, 0.05f);
        EXPECT_FALSE(attacker.IsBusy());
        // The fist never struck, though the partner stood within its reach.
        EXPECT_TRUE(TakeEvents().empty());
        RunFor(0.5f);
    }
}

} // namespace

namespace {

// A struck unit may refuse the attacker's blow its fallback, as while its own attack holds. The refusal goes with that
// blow alone: the skill is shared, and a rival's blow of the same skill on another target throws that target back.
TEST_F(MeleeFight, TwoFightersOfOneSkillThrowBackOnlyTheTargetWhoseBlowAllowsIt)
{
    // The second pair has the same spacing of 1.2 but stands 4 to the side, apart from the first
    // fight.
    Engine::Character& rival = MakeCharacter({4, 0, 0}, "Rival");
    Engine::Character& sparrer = MakeCharacter({4, 0, 1.2f}, "Sparrer");
    MeleeStance& rivalStance = rival.Combat().RequestStance<MeleeStance>();
    MeleeStance& sparrerStance = sparrer.Combat().RequestStance<MeleeStance>();
    sparrer.Combat().defaultReaction = Flinch(0.5f);
    Engine::StartTask(scope, rival.Combat().Equip(sword->Clone()));
    Step(2);
    // Only the first partner refuses. The handler is given the attacker and turns the fallback off
    // on that attacker's stance, in the middle of the blow.
    defenderStance.EventOnBeforeHit.Subscribe(scope, [](Engine::Character* by, const std::string&, int) {
        StanceOf(&by->Object())->ChangeFallbackLogic(false);
    });

    attackerStance.PlaySkill(sword, jab, &defender.Object());
    attackerStance.RegisterNonStrikeHit(defender, "left foot");
    // The rival strikes second and with the same jab, so a refusal stored in the skill would show
    // here as a missing reaction of the sparrer.
    rivalStance.PlaySkill(sword, jab, &sparrer.Object());
    rivalStance.RegisterNonStrikeHit(sparrer, "left foot");
    EXPECT_NE(defenderStance.CurrentPhase(), MeleePhase::Reaction);
    EXPECT_EQ(sparrerStance.CurrentPhase(), MeleePhase::Reaction);
    EXPECT_TRUE(jab->CanFallback()) << "the skill is read, never written, in a fight";
    // Outside a blow there is nothing to decide.
    attackerStance.ChangeFallbackLogic(false);
    EXPECT_TRUE(jab->CanFallback());
}

} // namespace
