/*
 * Drives the attack, interrupt and death states through real frames and checks what they feed to
 * the melee stance and which state they end in. An attack test usually lets both sides target each
 * other and draw, equips a combo, enters the state with hand-made data and runs until enough
 * inputs are logged. The attack turns the hits of the combo into stance inputs and falls back to a
 * combat state when the combo cools down or the target is lost. With bare fists, an attack asked
 * for before the draw falls back as well, so the order of these steps matters.
 */
#include "engine/character/CharacterMotion.h"
#include "engine/character/Reaction.h"
#include "engine/physics/Ragdoll.h"
#include "legacy/core/CoreConstants.h"
#include "legacy/core/GamePropertiesModel.h"
#include "legacy/melee/SkillChange.h"
#include "legacy/models/effects/TimedEffectsModel.h"
#include "legacy/units/CombatStatesTest.h"
#include "legacy/units/states/AttackState.h"
#include "legacy/units/states/CombatEnemyState.h"
#include "legacy/units/states/CombatState.h"
#include "legacy/units/states/IdleState.h"
#include "legacy/units/states/InterruptTargetComboState.h"
#include "legacy/units/states/PlayerDeathState.h"
#include "legacy/units/states/ReactionState.h"

namespace Content::Scripts::DataModels::Testing {
namespace {

using namespace States;
using namespace States::StateVariants;
using States::StateMachineExtensions::StateIs;

// Without a combo the state looks for one on the unit itself. A null target suits a combo whose
// first hit needs none.
std::shared_ptr<AttackStateData> AttackOn(Units::Unit* target, std::shared_ptr<ComboModel> combo = nullptr)
{
    auto data = std::make_shared<AttackStateData>();
    data->Target = target;
    data->Combo = std::move(combo);
    return data;
}

/// The player and an enemy within reach of each other; the enemy stands still, unseen, unless a test wakes it.
class AttackStateTest : public CombatStatesTest {
protected:
    // Runs after player and enemy below are set up, as their initialisers precede the constructor
    // body. Hidden, the enemy does not draw in Engage, so a test that needs it to fight sets
    // IsVisible before that call.
    AttackStateTest() { enemy.IsVisible = false; }

    /// Each takes the other as its target, and those that are seen draw their weapons.
    void Engage()
    {
        Face(player, enemy);
        Step(2);
    }

    PlainUnit& player = SetUpIdle("player", {0, 0, 0}, "Player");
    PlainUnit& enemy = SetUpIdle("police_fatman", {0, 0, 1.5f}, "Enemy");
};

TEST_F(AttackStateTest, APlayersAttackFeedsEachHitAQuarterSecondApartAndEndsInCombatOnceTheComboCoolsDown)
{
    Engage();
    auto combo = Equip(player, "three_taps");
    RecordInputs(player);
    const std::string start = Now();
    player.ChangeState(UnitStates::Attack(), AttackOn(&enemy, combo));
    ASSERT_TRUE(StateIs(player, UnitStates::Attack()));
    EXPECT_EQ(player.ComboOwner().LastUsedCombo, combo);
    EXPECT_FLOAT_EQ(player.AlertDelayBeforeAttack, 0) << "the player attacks without warning";

    ASSERT_TRUE(RunUntil([&] { return inputs.size() == 3; }, 2));
    // Cuts "tap " off, which leaves the time in hundredths: a first entry of "tap 103" demands 128
    // and 153 after it.
    const int first = std::stoi(inputs[0].substr(4));
    EXPECT_EQ(inputs, (std::vector<std::string>{"tap " + std::to_string(first), "tap " + std::to_string(first + 25),
                                                "tap " + std::to_string(first + 50)}));
    EXPECT_LE(first - std::stoi(start), 2);
    EXPECT_FLOAT_EQ(player.ComboOwner().LastAttackTime, player.ComboOwner().LastComboAvailableTime);

    // The stance puts the combo on cooldown once its chain has played.
    combo->SetCooldownTimer(combo->MaxCooldown());
    Step();
    EXPECT_TRUE(StateIs(player, UnitStates::Combat()));
    // Twice the gap between hits, enough for a stray fourth input to show.
    RunFor(0.5f);
    EXPECT_EQ(inputs.size(), 3u);
}

TEST_F(AttackStateTest, BareFistsAttackWithTheStrikersOnTheBodyOnceDrawnAndNotBefore)
{
    // The unit's own clone of the weapon loses its prop, as fists have none; the striker rides on the body.
    player.ComboOwner().MeleeWeapon()->prop = {};
    player.Object().AddChild("Hand").Add<Melee::Striker>();
    auto combo = Equip(player, "three_taps");
    player.ChangeState(UnitStates::Attack(), AttackOn(&enemy, combo));
    EXPECT_TRUE(StateIs(player, UnitStates::Combat())) << "fists not yet drawn cannot attack";

    // The draw, with the targets set for it, is what lies between the refused request above and
    // the accepted one below.
    Engage();
    ASSERT_TRUE(player.Character().Combat().IsEquipped(*player.ComboOwner().MeleeWeapon()));
    RecordInputs(player);
    player.ChangeState(UnitStates::Attack(), AttackOn(&enemy, combo));
    ASSERT_TRUE(StateIs(player, UnitStates::Attack()));
    EXPECT_EQ(player.ComboOwner().LastUsedCombo, combo);
    EXPECT_TRUE(RunUntil([&] { return inputs.size() == 3; }, 2)) << "each hit of the chain is fed";
}

TEST_F(AttackStateTest, AChargeHitHoldsTheNextInputForItsReleaseTime)
{
    Engage();
    auto combo = Equip(player, "charged");
    RecordInputs(player);
    player.ChangeState(UnitStates::Attack(), AttackOn(&enemy, combo));
    ASSERT_TRUE(RunUntil([&] { return !inputs.empty(); }, 1));
    EXPECT_EQ(inputs[0].substr(0, 6), "charge");
    // The usual gap plus the release time: a charge at 2.00 s puts the next attack at 3.45 s. The
    // combo has a single hit, so the time is read from the state data instead of from a second
    // input.
    EXPECT_FLOAT_EQ(UnitStates::Attack().DataOf(player)->NextAttackTime,
                    player.ComboOwner().LastAttackTime + 0.25f + 1.2f);
}

TEST_F(AttackStateTest, AnEnemyWarnsOnceAndWaitsItsAlertDelayBeforeTheFirstInput)
{
    enemy.IsVisible = true;
    Engage();
    Equip(enemy, "three_taps");
    RecordInputs(enemy);
    enemy.ChangeState(UnitStates::Attack(), AttackOn(&player));
    ASSERT_TRUE(StateIs(enemy, UnitStates::Attack())) << "the attack picks the enemy's combo";
    const float delay = enemy.AlertDelayBeforeAttack;
    EXPECT_GE(delay, 0.3f);
    EXPECT_LE(delay, 1.5f);
    // Stops 0.1 s short of the delay, then 0.1 s past it. With a delay of 0.8 s the checks fall at
    // 0.7 s and 0.9 s, before the second tap due at 1.05 s, so exactly one input is expected.
    RunFor(delay - 0.1f);
    EXPECT_TRUE(inputs.empty());
    RunFor(0.2f);
    EXPECT_EQ(inputs.size(), 1u);
    EXPECT_TRUE(UnitStates::Attack().DataOf(enemy)->AlertUsed);
    // Effects last 10 s in this fixture, so a second warning would still be there to be counted.
    const auto effects = enemy.Object().FindAllInChildren<TimedEffectModel::TimedEffect>();
    ASSERT_EQ(effects.size(), 1u) << "its kind's warning, once";
    EXPECT_NEAR(effects[0]->Object().Position().y, enemy.Position().y + 2, 1e-4f);
}

TEST_F(AttackStateTest, ATargetOutOfReachOrLostEndsTheAttackAndALostOneCoolsTheComboDown)
{
    Engage();
    auto combo = Equip(player, "three_taps");
    player.ChangeState(UnitStates::Attack(), AttackOn(&enemy, combo));
    Step();
    enemy.Object().SetPosition({0, 0, 9});
    // Longer than the 0.25 s between hits, so the attack has come to its next hit by the end of
    // it, with the target 9 units away.
    RunFor(0.3f);
    EXPECT_TRUE(StateIs(player, UnitStates::Combat())) << "out of reach";
    EXPECT_EQ(player.MeleeStance()->CurrentPhase(), Melee::MeleePhase::None) << "its attack is cancelled";
    // A target merely out of reach leaves the combo ready, which the second half needs to attack
    // with it again; a dead one costs the cooldown.
    EXPECT_FLOAT_EQ(combo->Cooldown(), 0);

    enemy.Object().SetPosition({0, 0, 1.5f});
    RunFor(0.5f);
    player.ChangeState(UnitStates::Attack(), AttackOn(&enemy, combo));
    Step();
    enemy.Character().SetDead(true);
    RunFor(0.3f);
    EXPECT_TRUE(StateIs(player, UnitStates::Combat())) << "the target died";
    EXPECT_GT(combo->Cooldown(), 0);
    EXPECT_EQ(player.ComboOwner().LastUsedCombo, nullptr);
}

// A target lost before the first input: the chain has no current hit yet, so the first hit decides whether the playing
// skill stops.
TEST_F(AttackStateTest, ATargetLostBeforeTheFirstInputReadsTheFirstHit)
{
    Engage();
    auto combo = Equip(player, "stopping_taps");
    player.ChangeState(UnitStates::Attack(), AttackOn(&enemy, combo));
    // Started by hand, as the attack has fed nothing to the stance yet and there would be no skill
    // to stop. The first hit of this combo stops on the target's death and the second does not, so
    // a phase of None shows that the first was read.
    player.MeleeStance()->PlaySkill(player.ComboOwner().MeleeWeapon(), swing, &enemy.Object());
    enemy.Character().SetDead(true);
    Step();
    EXPECT_TRUE(StateIs(player, UnitStates::Combat()));
    EXPECT_EQ(player.MeleeStance()->CurrentPhase(), Melee::MeleePhase::None);
}

// A combo begun with no target, whose first hit needs none, finds its target in the stance for the next.
TEST_F(AttackStateTest, AComboBegunWithoutATargetTakesTheStancesTargetForALaterHit)
{
    Engage();
    auto combo = Equip(player, "sweep_then_tap");
    RecordInputs(player);
    // Engage gave the stance a target, though the state data has none. The sweep goes out without
    // one; the tap needs one, so a second input shows that it was found.
    player.ChangeState(UnitStates::Attack(), AttackOn(nullptr, combo));
    ASSERT_TRUE(RunUntil([&] { return inputs.size() == 2; }, 2));
    EXPECT_EQ(UnitStates::Attack().DataOf(player)->Target.Get(), &enemy);
}

// Bare fists have no prop: the strikers on the body strike, as they do in the melee module's strike phase.
TEST_F(AttackStateTest, AWeaponWithoutAPropAttacksWithTheBodysStrikersOnceItIsEquipped)
{
    PlainUnit& brawler = SetUpIdle("brawler", {1.5f, 0, 0}, "Brawler");
    const Engine::Ref<Melee::Striker> fist = &brawler.Object().AddChild("Fist").Add<Melee::Striker>();
    auto combo = Equip(brawler, "three_taps");
    brawler.ChangeState(UnitStates::Attack(), AttackOn(&player, combo));
    // A unit that is not the player falls back to CombatEnemy where the player falls back to
    // Combat.
    EXPECT_TRUE(StateIs(brawler, UnitStates::CombatEnemy())) << "fists not yet drawn strike nothing";

    Face(brawler, player);
    Step(2);
    ASSERT_TRUE(brawler.Character().Combat().IsEquipped(*brawler.ComboOwner().MeleeWeapon()));
    brawler.ChangeState(UnitStates::Attack(), AttackOn(&player, combo));
    ASSERT_TRUE(StateIs(brawler, UnitStates::Attack()));
    EXPECT_EQ(UnitStates::Attack().DataOf(brawler)->StrikersCache, std::vector<Engine::Ref<Melee::Striker>>{fist});
}

// An attack with no combo to use ends on entry, before it took the stance; its exit must cope.
TEST_F(AttackStateTest, AnAttackWithNothingToUseEndsAtOnce)
{
    Engage();
    player.ChangeState(UnitStates::Attack(), AttackOn(&enemy));
    EXPECT_TRUE(StateIs(player, UnitStates::Combat()));
    Step();
}

TEST_F(AttackStateTest, AutomaticCombosAttackFromCombatWhenTheTargetIsSeenAndInReach)
{
    Engage();
    Equip(player, "three_taps");
    player.ForceChangeState(UnitStates::Combat(), std::make_shared<CombatStateData>());
    // With the target set, seen and in reach and a combo equipped, the AutoPlay flag is the one
    // condition still open.
    player.IsTargetVisible = true;
    Step();
    EXPECT_TRUE(StateIs(player, UnitStates::Combat())) << "automatic combos are off";

    Model<GamePropertiesModel>().Data().SetBool(Utils::CoreConstants::GameProperties::Booleans::AutoPlay, true);
    Step();
    EXPECT_TRUE(StateIs(player, UnitStates::Attack()));

    // Back in combat with AutoPlay still on, the unit now loses its target and goes to Idle
    // instead of attacking.
    player.ForceChangeState(UnitStates::Combat(), std::make_shared<CombatStateData>());
    player.Character().Combat().Targets().ClearPrimary();
    Step();
    EXPECT_TRUE(StateIs(player, UnitStates::Idle()));
}

TEST_F(AttackStateTest, AnInterruptPlaysItsSkillHoldsTheTargetInAReactionAndReturnsToCombat)
{
    enemy.IsVisible = true;
    enemy.IsTargetVisible = true;
    Engage();
    MeleeTesting::ChangeSkill(
        *swing, [](Melee::SkillSettings& skill) { skill.m_SyncReaction = std::make_shared<Engine::Reaction>(); });
    auto data = std::make_shared<InterruptTargetComboStateData>();
    data->Skill = swing;
    data->Target = &player;
    // The timer governs both sides: it becomes the duration of the target's reaction, and after
    // 0.6 s, past its 0.5 s, both units are back in combat.
    data->InterruptTimer = 0.5f;
    enemy.ForceChangeState(UnitStates::InterruptTargetCombo(), data);
    EXPECT_NE(enemy.MeleeStance()->CurrentPhase(), Melee::MeleePhase::None);
    EXPECT_TRUE(StateIs(player, UnitStates::Reaction()));
    EXPECT_FLOAT_EQ(UnitStates::Reaction().DataOf(player)->Duration, 0.5f);
    RunFor(0.6f);
    EXPECT_TRUE(StateIs(enemy, UnitStates::CombatEnemy()));
    EXPECT_TRUE(StateIs(player, UnitStates::Combat()));
}

TEST_F(AttackStateTest, ADeadPlayerStartsNoStrikeWhateverAsksForOneAndFightsAgainOnceRevived)
{
    Engage();
    auto taps = Equip(player, "three_taps");
    auto charged = Equip(player, "charged");
    Melee::MeleeStance& stance = *player.MeleeStance();
    const auto strikes = [&] { return stance.Attacks().CurrentSkill() != nullptr; };
    player.ChangeState(UnitStates::Attack(), AttackOn(&enemy, taps));
    // Waits for a swing in progress, so that the tap below is queued behind it rather than
    // starting a strike of its own.
    ASSERT_TRUE(RunUntil([&] { return stance.CurrentPhase() == Melee::MeleePhase::Strike; }, 1));

    // The next tap is buffered when the blow that kills him lands.
    stance.InputExecute(taps->MeleeKey());
    player.ApplyDamage(player.Health() * 2, 1, Units::Unit::AttackTypes::Unknown, &enemy, {}, false);
    ASSERT_TRUE(StateIs(player, UnitStates::PlayerDeath()));
    EXPECT_FALSE(strikes()) << "the buffered tap was played by the death's cancel";
    EXPECT_EQ(stance.CurrentPhase(), Melee::MeleePhase::None);

    struct Case {
        const char* name;
        std::function<void()> ask;
    };
    // The requests go through the stance's inputs, through the combo owner and straight to the
    // stance. All run on the same dead player without a reset, so a request kept from one case
    // could show up in a later one.
    const Case cases[] = {
        {"a tapped key", [&] { stance.InputExecute(taps->MeleeKey()); }},
        {"a held key", [&] { stance.InputCharge(charged->MeleeKey()); }},
        {"a combo slot", [&] { player.ComboOwner().TryManualAttack(taps); }},
        {"a skill played on the stance", [&] { stance.PlaySkill(nullptr, swing, &enemy.Object()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.ask();
        Step(3);
        EXPECT_FALSE(strikes());
        EXPECT_EQ(stance.CurrentPhase(), Melee::MeleePhase::None);
        EXPECT_TRUE(StateIs(player, UnitStates::PlayerDeath()));
    }

    // Revived, he keeps nothing from his death and strikes at the next tap.
    player.Character().SetDead(false);
    player.ResetUnit();
    player.ForceChangeState(UnitStates::Idle(), std::make_shared<IdleStateData>());
    // These frames come before the new tap on purpose: a request stored during death would start
    // its strike here.
    Step(3);
    EXPECT_FALSE(strikes());
    stance.InputExecute(taps->MeleeKey());
    EXPECT_TRUE(RunUntil(strikes, 0.2f));
}

TEST_F(AttackStateTest, AnEnemyThatFallsDropsTheTapItHadBufferedInsteadOfStrikingWhileDead)
{
    enemy.Wire({.character = &enemy.Character(), .ragdoll = &enemy.Object().Add<Engine::Ragdoll>()});
    enemy.IsVisible = true;
    Engage();
    auto taps = Equip(enemy, "three_taps");
    Melee::MeleeStance& stance = *enemy.MeleeStance();
    enemy.ForceChangeState(UnitStates::Attack(), AttackOn(&player, taps));
    // Up to 3 s, against 1 s for the player, because an enemy may hold its first input back for an
    // alert delay of up to 1.5 s.
    ASSERT_TRUE(RunUntil([&] { return stance.CurrentPhase() == Melee::MeleePhase::Strike; }, 3));

    stance.InputExecute(taps->MeleeKey());
    enemy.ApplyDamage(enemy.Health() * 2, 1, Units::Unit::AttackTypes::Unknown, &player, {}, false);
    ASSERT_TRUE(enemy.Character().IsDead());
    // Checked with no frame in between: the death itself has to cancel the swing and empty the
    // input queue.
    EXPECT_EQ(stance.Attacks().CurrentSkill(), nullptr);
    EXPECT_FALSE(stance.Input().HasExecuteInQueue());
}
} // namespace
} // namespace Content::Scripts::DataModels::Testing
