/*
 * Exercises how a melee strike turns into damage on a target: the attacker's last used combo
 * supplies the hit, its stance and a skill deliver it, and the target answers with resist,
 * evasion, stun or death. The fixture builds both units and counts the target's damage events.
 * Each test arms a combo with StrikeWith before any hit is delivered. Tests that change the
 * target's stats do it through the model of its kind and then call ComputeParameters, so that the
 * unit fights with the new values.
 */
#include "engine/character/CharacterCombat.h"
#include "legacy/melee/MeleeStance.h"
#include "legacy/melee/Skill.h"
#include "legacy/models/combos/CombosModel.h"
#include "legacy/units/AnimationDrivenHits.h"
#include "legacy/units/LegacyUnitTest.h"
#include "legacy/units/states/EnemyDeathState.h"
#include "legacy/units/states/IdleState.h"
#include "legacy/units/states/ReactionState.h"
#include "legacy/units/states/StateMachineExtensions.h"
#include "legacy/units/states/StunState.h"
#include "legacy/units/states/UnitStates.h"

#include <fmt/format.h>

#include <functional>

namespace Content::Scripts::DataModels::Testing {
namespace {

using States::UnitStates;
using Stats::StatParameters;
using Units::Unit;

/// A unit of no particular kind.
class PlainUnit final : public Unit {};

/// A punk and a policeman a step in front of her, whom she strikes with the hits of her combo.
class UnitHitTest : public LegacyUnitTest {
protected:
    UnitHitTest()
    {
        attacker.Setup(UnitModelOf("punks_girl"), nullptr);
        target.Setup(UnitModelOf("police_fatman"), nullptr);
        // Read together with Health, this count tells a blow that landed from one that was
        // ignored, evaded or turned into a stun.
        target.EventOnUnitTakeDamage.Subscribe(scope, [this](Unit&) { ++damageEvents; });
    }

    /// Equips the combo on the attacker as the one it strikes with, at its first hit.
    std::shared_ptr<ComboModel> StrikeWith(const std::string& comboKey)
    {
        // The counter rises before it is used, giving combo-1, combo-2 and so on, so a test that
        // arms several combos never asks for the same id twice.
        auto combo = Model<CombosModel>().CreateCombo(fmt::format("combo-{}", ++combosMade), comboKey, false);
        combo->Ownership().TryEquip(attacker.ComboOwner());
        // This index counts from 0, while hitNumber in ExpectedDamage counts from 1: index 0 goes
        // with hit 1.
        combo->SetLastUsedHitIndex(0);
        attacker.ComboOwner().LastUsedCombo = combo;
        return combo;
    }
    /// One hit of the attacker's playing skill on the target, resolved by the melee module as a striker's is.
    void Strike(const std::string& limb = "Arms")
    {
        Melee::MeleeStance& stance = *attacker.MeleeStance();
        // Only a stance in phase None starts the skill. If a phase is already running, the hit
        // joins the skill being played, which lets a test strike several times in a row.
        if (stance.CurrentPhase() == Melee::MeleePhase::None)
            stance.PlaySkill(nullptr, skill, &target.Object());
        // The hit is registered directly, so no step of the engine has to bring a limb into
        // contact first.
        stance.RegisterNonStrikeHit(target.Character(), limb);
    }
    /// What the combo's hit does to the target, less its resist against the hit.
    double ExpectedDamage(const ComboModel& combo, int hitNumber) const
    {
        // Resist is a fraction of the damage: 20 damage against a resist of 0.25 leaves 20 - 0.25
        // * 20 = 15. The attack type comes from the combo's current hit and not from hitNumber, so
        // the combo must have a current hit when this is called.
        const double damage = combo.GetCurrentDamageByLimb("Arms", hitNumber);
        return damage - target.parameters.attackResist[combo.CurrentHit()->AttackType()] * damage;
    }

    // One instance serves all the strikes of a test, which is what lets the last test check that a
    // fight leaves it unchanged.
    std::shared_ptr<Melee::Skill> skill = std::make_shared<Melee::Skill>();
    PlainUnit& attacker = MakeUnit<PlainUnit>({0, 0, 0}, "Attacker");
    PlainUnit& target = MakeUnit<PlainUnit>({0, 0, 1.2f}, "Target");
    int damageEvents = 0;
    int combosMade = 0;
};

TEST_F(UnitHitTest, AStrikeThroughTheStanceTakesTheDamageOfTheAttackersComboHit)
{
    const auto combo = StrikeWith("combo_armL");
    const double full = target.Health();
    // With no damage to expect, the comparisons below would also pass for a strike that did
    // nothing.
    ASSERT_GT(ExpectedDamage(*combo, 1), 0);

    Strike();
    EXPECT_NEAR(target.Health(), full - ExpectedDamage(*combo, 1), 1e-9);
    EXPECT_EQ(damageEvents, 1);
    Strike();
    // Both amounts come off the full health, so the second strike must use the second hit's
    // damage. With hits of 10 and 15 after resist on 100 health, 75 is expected, where repeating
    // the first hit would leave 80.
    EXPECT_NEAR(target.Health(), full - ExpectedDamage(*combo, 1) - ExpectedDamage(*combo, 2), 1e-9)
        << "the second hit counts as the second";
}

TEST_F(UnitHitTest, AStrikeOfAnAttackerWithoutACurrentComboHitIsIgnored)
{
    // Each case starts from a combo armed as for a normal strike and spoils one thing, so that one
    // change alone explains why the strike counts for nothing.
    const struct {
        const char* what;
        std::function<void(ComboModel&)> prepare;
    } cases[] = {
        {"no combo at all", [this](ComboModel&) { attacker.ComboOwner().LastUsedCombo = nullptr; }},
        {"a combo that went on cooldown while its skill strikes", [](ComboModel& combo) { combo.ForceCooldown(); }},
        {"a combo before its first hit", [](ComboModel& combo) { combo.SetLastUsedHitIndex(-1); }},
    };
    for (const auto& each : cases) {
        const auto combo = StrikeWith("combo_armL");
        each.prepare(*combo);
        const double health = target.Health();
        Strike();
        EXPECT_EQ(target.Health(), health) << each.what;
        // The counter is not reset between the cases, as it has to stay 0 through all of them.
        EXPECT_EQ(damageEvents, 0) << each.what;
        // An ignored strike must leave no invincibility behind either, since that could cost the
        // attacker its next real blow.
        EXPECT_FALSE(target.Character().Combat().IsInvincible()) << each.what;
    }
}

TEST_F(UnitHitTest, AnEvadedStrikeMissesAndLeavesTheUnitOpenToTheNext)
{
    const auto combo = StrikeWith("combo_long_full");
    // The hit must be an ordinary one, because a pure hit lands whatever the evasion.
    ASSERT_FALSE(combo->CurrentHit()->PureHit());
    // The agility bonus is bound to this lifetime, so disposing of it later in the test takes the
    // bonus away.
    Engine::LifetimeController nimble;
    UnitModel& police = *UnitModelOf("police_fatman");
    police.Stats().RegisterAdditiveValue(nimble.GetLifetime(), StatParameters::Agility, 60,
                                         Stats::StatInfos::Initial());
    target.ComputeParameters();
    // The chance is the evasion probability plus 2 percent for each point of agility. The 60
    // points alone give 2 * 60 * 0.01 = 1.2, and from 1 upwards no roll can let the hit through.
    ASSERT_GE(target.parameters.evasionProbability + 2 * target.parameters.agility * 0.01, 1);
    const double full = target.Health();

    Strike();
    EXPECT_EQ(target.Health(), full) << "60 more agility evades every ordinary hit";
    EXPECT_EQ(damageEvents, 0);
    EXPECT_FALSE(target.Character().Combat().IsInvincible()) << "only for the strike that it evaded";

    // Without the agility, and with none to spare, the next hit lands.
    nimble.Dispose();
    // Taking 100 agility away lowers the chance by 2 * 100 * 0.01 = 2, so luck does not decide
    // whether the next hit lands.
    Engine::LifetimeController clumsy;
    police.Stats().RegisterAdditiveValue(clumsy.GetLifetime(), StatParameters::Agility, -100,
                                         Stats::StatInfos::Initial());
    target.ComputeParameters();
    Strike();
    EXPECT_LT(target.Health(), full);
    EXPECT_EQ(damageEvents, 1);
}

TEST_F(UnitHitTest, ThePureHitOfAComboThatWillKillIsNeverEvadedAndEndsTheUnit)
{
    const auto combo = StrikeWith("combo_armL");
    ASSERT_TRUE(combo->CurrentHit()->PureHit());
    // The target gets the same 60 agility that evades every ordinary hit, so blows that land here
    // do so because they are pure.
    Engine::LifetimeController nimble;
    UnitModel& police = *UnitModelOf("police_fatman");
    police.Stats().RegisterAdditiveValue(nimble.GetLifetime(), StatParameters::Agility, 60,
                                         Stats::StatInfos::Initial());
    target.ComputeParameters();
    int deaths = 0;
    target.EventOnUnitDie.Subscribe(scope, [&](Unit&) { ++deaths; });

    // The cap of 100 damage events ends the loop if blows land without killing, so the check on
    // health fails instead of the test hanging.
    while (target.Health() > 0 && damageEvents < 100)
        Strike();
    EXPECT_EQ(target.Health(), 0);
    EXPECT_EQ(deaths, 1);
    EXPECT_TRUE(target.StateIs(UnitStates::EnemyDeath()));
    // How many blows it takes depends on the configured stats, so the count is compared with
    // itself and not with a fixed number.
    const int struck = damageEvents;
    Strike();
    EXPECT_EQ(damageEvents, struck) << "a dead unit takes no more hits";
}

TEST_F(UnitHitTest, AStunningHitDoesNoDamageAlsoWhenTheUnitsReactionKeepsTheStunOut)
{
    // The units rest while their kinds are made anew with a stun reaction.
    attacker.Object().SetActive(false);
    target.Object().SetActive(false);
    RestartRootWithUnits(
        [](Data::Scripts::UnitEntry& entry) { entry.stunReaction = std::make_shared<Melee::MeleeReaction>(); });
    attacker.Object().SetActive(true);
    target.Object().SetActive(true);
    // The restart made the kinds anew, so both units are set up again with models fetched after
    // it.
    attacker.Setup(UnitModelOf("punks_girl"), nullptr);
    target.Setup(UnitModelOf("police_fatman"), nullptr);
    Engine::LifetimeController stunning;
    UnitModelOf("police_fatman")
        ->Stats()
        .RegisterBaseValue(stunning.GetLifetime(), StatParameters::StunProbability, 100, Stats::StatInfos::Initial());
    // And never evades, which would answer the hit before any stun.
    UnitModelOf("police_fatman")
        ->Stats()
        .RegisterAdditiveValue(stunning.GetLifetime(), StatParameters::Agility, -100, Stats::StatInfos::Initial());
    target.ComputeParameters();
    // A chance below 0 rules evasion out, so what becomes of the hits below is due to the stun.
    ASSERT_LT(target.parameters.evasionProbability + 2 * target.parameters.agility * 0.01, 0);
    StrikeWith("combo_long_full");
    ASSERT_FALSE(attacker.ComboOwner().LastUsedCombo->CurrentHit()->PureHit());
    const double full = target.Health();

    // Reaction can only end by itself, so the stun cannot replace it. The hit must still count as
    // a stunning one and take no health.
    target.ForceChangeState(States::UnitStates::Reaction(),
                            std::make_shared<States::StateVariants::ReactionStateData>());
    Strike("Legs");
    EXPECT_TRUE(target.StateIs(States::UnitStates::Reaction())) << "a reaction ends only by itself";
    EXPECT_EQ(target.Health(), full);

    // The change has to be forced, as an ordinary request would leave the unit in Reaction.
    target.ForceChangeState(States::UnitStates::Idle(), std::make_shared<States::StateVariants::IdleStateData>());
    Strike("Legs");
    EXPECT_TRUE(target.StateIs(States::UnitStates::Stun()));
    EXPECT_EQ(target.Health(), full);
    EXPECT_EQ(damageEvents, 0);
}

TEST_F(UnitHitTest, TheLastAnimationDrivenHitOfAComboPutsItOnCooldown)
{
    const auto combo = StrikeWith("combo_armL");
    // With one possible hit the first is also the last, so a single Emit reaches the cooldown.
    ASSERT_EQ(combo->MaxPossibleHits(), 1);
    attacker.MeleeStance()->PlaySkill(nullptr, skill, &target.Object());
    // The hit is announced with its attacker, its victim and the limb, and does not pass through
    // RegisterNonStrikeHit as in Strike.
    Utils::AnimationDrivenHits::Emit({&attacker.Character(), &target.Character(), "Arms"});
    EXPECT_EQ(damageEvents, 1);
    EXPECT_GT(combo->Cooldown(), 0);
    // The spent combo is also let go as the last used one, so a further strike has no combo to
    // draw on until another is used.
    EXPECT_EQ(attacker.ComboOwner().LastUsedCombo, nullptr);

    // A hit on someone else is not this unit's.
    Utils::AnimationDrivenHits::Emit({&target.Character(), &attacker.Character(), "Arms"});
    EXPECT_EQ(damageEvents, 1);
}

// A unit refuses the attacker's blow its fallback while the hit may not throw it back; the refusal is that blow's
// alone, and the skill, which every fighter of the move shares, stays as its asset made it.
TEST_F(UnitHitTest, ATargetThatRefusesTheFallbackLeavesTheSharedSkillAsItWas)
{
    const auto combo = StrikeWith("combo_armL");
    // The two conditions must disagree, the combo's hit forbidding the fallback and the skill
    // allowing it, or there would be nothing for the target to refuse.
    ASSERT_FALSE(combo->CurrentHit()->CanFallback());
    ASSERT_TRUE(skill->CanFallback());
    Strike();
    EXPECT_EQ(damageEvents, 1);
    // The damage is done, yet the target's stance stays out of the Reaction phase: this is how the
    // refusal shows.
    EXPECT_NE(target.MeleeStance()->CurrentPhase(), Melee::MeleePhase::Reaction);
    EXPECT_TRUE(skill->CanFallback()) << "a fight reads the skill and never writes it";
}

} // namespace
} // namespace Content::Scripts::DataModels::Testing
