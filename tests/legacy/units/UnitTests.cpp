/*
 * Covers the life of a single unit: set up, listed by its character, hurt, killed, sent back to
 * the pool and used again, and the conditions under which its state is updated. Setup comes before
 * the rest, as it gives the unit its model and fills its health and mana. Switching the scene
 * object off and on removes the unit from CharacterUnitCache and lists it again. CountingState
 * stands in for real states where a test needs to count updates.
 */
#include "engine/character/CharacterCombat.h"
#include "legacy/melee/MeleeStance.h"
#include "legacy/units/CharacterUnitCache.h"
#include "legacy/units/LegacyUnitTest.h"
#include "legacy/units/TrainingUnit.h"
#include "legacy/units/states/EnemyDeathState.h"
#include "legacy/units/states/StateMachineExtensions.h"
#include "legacy/units/states/UnitStates.h"

#include <stdexcept>

namespace Content::Scripts::DataModels::Testing {
namespace {

using Units::Unit;
using AttackTypes = Unit::AttackTypes;

/// A unit of no particular kind.
class PlainUnit final : public Unit {};

/// A state that counts its updates.
class CountingState final : public States::FsmState<Unit, int> {
public:
    explicit CountingState(std::string name) : FsmState(std::move(name), false) {}

private:
    void OnEnter(Unit&, int&) override {}
    void OnExit(Unit&, int&) override {}
    // The count lives in the state's data and not in the state, so it starts from the value passed
    // on entry, and DataOf reads it back from the unit.
    void OnUpdate(Unit&, int& updates, float) override { ++updates; }
};

class UnitTest : public LegacyUnitTest {
protected:
    PlainUnit& SetUpEnemy()
    {
        PlainUnit& unit = MakeUnit<PlainUnit>({0, 0, 0}, "Enemy");
        unit.Setup(UnitModelOf("police_fatman"), nullptr);
        return unit;
    }
};

TEST_F(UnitTest, SetupMakesTheUnitWholeAndRegistersItOncePerUse)
{
    int registrations = 0;
    // Subscribed before the unit is made, or its first registration would be missed.
    Utils::CharacterUnitCache::Cache().OnRegister.Subscribe(scope, [&](Unit&) { ++registrations; });
    PlainUnit& unit = SetUpEnemy();
    const double health = unit.parameters.maxHealth;
    ASSERT_GT(health, 0) << "the kind's balance gives it health";
    // Each point of stamina adds 10 health: a kind with 100 health and 5 stamina ends up with 150.
    EXPECT_DOUBLE_EQ(unit.MaxHealth(), health + 10 * unit.parameters.stamina);
    EXPECT_DOUBLE_EQ(unit.Health(), unit.MaxHealth());
    EXPECT_DOUBLE_EQ(unit.Mana(), unit.MaxMana());
    EXPECT_TRUE(unit.IsVisible);
    EXPECT_FLOAT_EQ(unit.MeleeStance()->BufferWindow(), 0.1f);
    EXPECT_EQ(Utils::CharacterUnitCache::GetUnit(&unit.Character()), &unit);
    EXPECT_EQ(unit.ComboOwner().FreeMeleeKeys().size(), 4u);

    // Back to the pool and out again, as a camp does.
    unit.ApplyDamage(60, 0, AttackTypes::Unknown, nullptr, {}, false);
    unit.Object().SetActive(false);
    EXPECT_EQ(Utils::CharacterUnitCache::GetUnit(&unit.Character()), nullptr);
    unit.Object().SetActive(true);
    // Setup fills the health up again, so nothing of the 60 damage from the first use remains.
    unit.Setup(UnitModelOf("police_fatman"), nullptr);
    EXPECT_DOUBLE_EQ(unit.Health(), unit.MaxHealth());
    // One registration for each use: switching the unit on and the Setup that follows count as one
    // between them.
    EXPECT_EQ(registrations, 2);
    EXPECT_EQ(Utils::CharacterUnitCache::Cache().Count(), 1);
}

// The unit lists and unlists itself: switched off and on again, as while a training hides the player, it is found by
// its character again, unless it died meanwhile.
TEST_F(UnitTest, AUnitSwitchedOnAgainIsListedAgainUnlessDeadAndOneWithoutACharacterIsRefused)
{
    PlainUnit& unit = SetUpEnemy();
    // The dead round comes last because it leaves the unit unlisted; the living round would
    // otherwise not start from a listed unit.
    for (const bool dead : {false, true}) {
        SCOPED_TRACE(dead ? "dead" : "alive");
        unit.Character().SetDead(dead);
        unit.Object().SetActive(false);
        EXPECT_EQ(Utils::CharacterUnitCache::GetUnit(&unit.Character()), nullptr);
        unit.Object().SetActive(true);
        EXPECT_EQ(Utils::CharacterUnitCache::GetUnit(&unit.Character()) == &unit, !dead);
    }

    // The component is added to a bare scene object, which has no character.
    PlainUnit& bodiless = Engine::SceneObject::Create("Bodiless").Add<PlainUnit>();
    try {
        bodiless.Setup(UnitModelOf("police_fatman"), nullptr);
        // Reached only if Setup returned normally. An exception of another type is not caught here
        // and fails the test as well.
        ADD_FAILURE() << "a unit without a character was set up";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "The unit 'Bodiless' has no character to fight as");
    }
}

TEST_F(UnitTest, AFatalBlowIsToldAsDamageAndThenDeathAndAnImmortalUnitHearsNothing)
{
    PlainUnit& unit = SetUpEnemy();
    const double full = unit.Health();
    std::vector<std::string> told;
    unit.EventOnUnitTakeDamage.Subscribe(scope, [&](Unit&) { told.emplace_back("damage"); });
    unit.EventOnUnitDie.Subscribe(scope, [&](Unit&) { told.emplace_back("die"); });

    unit.IsImmortal = true;
    // Twice the full health would kill, so unchanged health and silent listeners can only come
    // from the immortality.
    unit.ApplyDamage(full * 2, 1, AttackTypes::Melee, nullptr, {}, true);
    EXPECT_DOUBLE_EQ(unit.Health(), full);
    EXPECT_TRUE(told.empty());

    unit.IsImmortal = false;
    unit.ApplyDamage(full / 2, 1, AttackTypes::Melee, nullptr, {}, false);
    EXPECT_EQ(told, std::vector<std::string>{"damage"});
    // Half of the health is left, so this blow goes past it. Health stops at 0 instead of turning
    // negative, and the listeners hear of the damage before the death.
    unit.ApplyDamage(full, 1, AttackTypes::Melee, nullptr, {}, false);
    EXPECT_DOUBLE_EQ(unit.Health(), 0);
    EXPECT_EQ(told, (std::vector<std::string>{"damage", "damage", "die"}));
}

TEST_F(UnitTest, TheKindOfTheUnitDecidesWhatItsDeathIs)
{
    // An empty state means that death leaves the unit in the state it was in, which is how a
    // practice dummy behaves.
    const struct {
        const char* kind;
        const char* state;
    } cases[] = {{"police_fatman", "Enemy Death"}, {"player", "Player Death"}, {"training_dummy", ""}};
    for (const auto& each : cases) {
        PlainUnit& unit = MakeUnit<PlainUnit>({0, 0, 0}, each.kind);
        unit.Setup(UnitModelOf(each.kind), nullptr);
        // Taken before the blow and kept as a copy, since the blow may change the current state.
        const std::string before(States::StateMachineExtensions::NameOf(unit.CurrentState()));
        int deaths = 0;
        unit.EventOnUnitDie.Subscribe(scope, [&](Unit&) { ++deaths; });
        unit.ApplyDamage(unit.Health() + 1, 1, AttackTypes::Unknown, nullptr, {}, false);
        EXPECT_EQ(deaths, 1) << each.kind;
        EXPECT_EQ(States::StateMachineExtensions::NameOf(unit.CurrentState()), *each.state ? each.state : before)
            << each.kind;
        // Clears the unit away before the next kind is placed on the same spot.
        unit.Object().DestroyNow();
        Step();
    }
}

TEST_F(UnitTest, AnEnemyThatATickKillsDiesFromNobodyWithAnUpwardPush)
{
    PlainUnit& unit = SetUpEnemy();
    // One point more than the remaining health makes the tick fatal. A tick names no attacker, so
    // the death data has to be filled without one.
    unit.ApplyTickDamage(unit.Health() + 1, AttackTypes::Unknown);
    const auto death = States::UnitStates::EnemyDeath().DataOf(unit);
    // The data exists only if the unit did enter Enemy Death, and the lines below read through the
    // pointer.
    ASSERT_NE(death, nullptr);
    EXPECT_FALSE(death->Attacker);
    EXPECT_FLOAT_EQ(death->RagdollForceMultiplier, 1);
    EXPECT_EQ(death->ImpactVelocity, Engine::Vec3(0, 1, 0));
}

TEST_F(UnitTest, APracticeDummyFacesItsTargetAndHidesItsIndicatorFromTheStart)
{
    Engine::SceneObject& post = Engine::SceneObject::Create("Post");
    // Made inactive so that the target and the indicator are in place before the unit is switched
    // on, which is when it acts on them.
    auto& dummy = MakeInactiveUnit<Units::TrainingUnit>({0, 0, 0}, "Dummy");
    dummy.target = &post;
    dummy.attackIndicator = &dummy.Object().AddChild("Indicator");
    Engine::SceneObject& arrow = dummy.attackIndicator->AddChild("Arrow");
    dummy.Object().SetActive(true);
    EXPECT_EQ(dummy.Character().Combat().Targets().Primary(), &post);
    // IsActiveSelf looks at the object's own switch and not at its parents, so the arrow itself
    // must have been turned off.
    EXPECT_FALSE(arrow.IsActiveSelf());
}

TEST_F(UnitTest, OnlyAVisibleOrBuffedOrSpawningUnitRunsItsState)
{
    PlainUnit& unit = SetUpEnemy();
    // These are not the objects held by UnitStates and share only their names, so the exception
    // for a spawning unit has to go by the name.
    CountingState fighting("Combat Enemy");
    CountingState spawning("Spawn");
    unit.ForceChangeState(fighting, std::make_shared<int>(0));
    // The state is updated once for each step, so three steps count to 3.
    Step(3);
    EXPECT_EQ(*fighting.DataOf(unit), 3);

    // The unit stays invisible from here to the end, so any later update needs another reason.
    unit.IsVisible = false;
    Step(3);
    EXPECT_EQ(*fighting.DataOf(unit), 3) << "an invisible unit without buffs stands still";

    const double strength = unit.parameters.strength;
    unit.ActiveBuffs().AddBuff("test_decrease_strength");
    ASSERT_TRUE(unit.HasActiveBuff());
    Step(2);
    // The count goes on from 3, and two more steps make 5.
    EXPECT_EQ(*fighting.DataOf(unit), 5) << "a buff keeps it running";
    // The change is signed and is added: a strength of 30 with a change of -12 gives 18.
    const float change = unit.ActiveBuffs().buffParametersAdditive.testStrengthDecrease;
    ASSERT_NE(change, 0);
    EXPECT_DOUBLE_EQ(unit.parameters.strength, strength + change) << "and recomputing its parameters";

    // With the buff gone and the unit still invisible, only the spawning state can explain the
    // updates that follow.
    unit.ActiveBuffs().RemoveBuff("test_decrease_strength");
    unit.ForceChangeState(spawning, std::make_shared<int>(0));
    Step(2);
    EXPECT_EQ(*spawning.DataOf(unit), 2) << "a spawning unit always runs its state";
}

} // namespace
} // namespace Content::Scripts::DataModels::Testing
