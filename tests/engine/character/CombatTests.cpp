/*
 * Checks the combat side of a character: stances, equipped weapons and their props, poise,
 * invincibility and target choice. The tests act on a character's Combat() and then advance frames
 * with Step, RunFor or RunUntil, because equipping and unequipping are tasks that end in a later
 * frame. Tasks and event subscriptions are tied to the fixture's scope. Listeners write what they
 * hear into a local vector, so that one comparison covers the number, the order and the arguments
 * of the events.
 */
#include "CharacterTestBase.h"

#include "engine/character/CharacterCombat.h"
#include "engine/character/IShield.h"
#include "engine/tasks/Waits.h"

using namespace Engine;

namespace {

using CombatTest = Testing::CharacterTest;

// Counts the calls that reach it, so the test can tell being enabled once from being enabled on
// every request.
class CountingStance : public Stance {
public:
    // The key that FindStance takes; a second stance class needs a different name here, or the two
    // would share one key.
    static inline const std::int32_t ID = StableHash("Counting");
    std::int32_t Id() const override { return ID; }
    void Enable(Character& owner) override
    {
        // The base call must stay: the test reads GetCharacter and IsEnabled, and nothing in this
        // class sets them.
        Stance::Enable(owner);
        ++enables;
    }
    void Update() override { ++updates; }
    int enables = 0;
    int updates = 0;
};

TEST_F(CombatTest, AStanceIsMadeAndEnabledOnItsFirstRequest)
{
    Character& attacker = MakeCharacter({0, 0, 0});
    Character& victim = MakeCharacter({2, 0, 0}, "Victim");
    EXPECT_EQ(victim.Combat().FindStance(CountingStance::ID), nullptr);

    // As a hit does: the victim's stance is asked for although it never fought.
    CountingStance& stance = victim.Combat().RequestStance<CountingStance>();
    EXPECT_EQ(victim.Combat().FindStance(CountingStance::ID), &stance);
    EXPECT_EQ(stance.GetCharacter(), &victim);
    EXPECT_TRUE(stance.IsEnabled());
    // Asking for a stance that is already enabled returns the same object and does not call Enable
    // again, so the count stays at 1.
    EXPECT_EQ(&victim.Combat().RequestStance<CountingStance>(), &stance);
    EXPECT_EQ(stance.enables, 1);
    // Stances belong to one character; the attacker gets an instance of its own under the same ID.
    EXPECT_NE(&attacker.Combat().RequestStance<CountingStance>(), &stance);

    // An enabled stance is updated once a frame, hence three updates after three steps.
    Step(3);
    EXPECT_EQ(stance.updates, 3);
    stance.Disable(victim);
    Step();
    EXPECT_EQ(stance.updates, 3) << "a disabled stance is not updated";
    victim.Combat().RequestStance<CountingStance>();
    EXPECT_EQ(stance.enables, 2) << "asking again enables it again";
}

/// A weapon whose prop is a small object, and whose own part of equipping takes a given number of frames.
class TestWeapon : public Weapon {
public:
    // Without an argument the weapon carries no shield, which is how the tests here use it.
    explicit TestWeapon(std::shared_ptr<IShield> held = nullptr) : held(std::move(held))
    {
        prop = Template("Test blade", [](SceneObject& root) { root.AddChild("Edge"); });
        propBone = "Hand";
    }
    std::shared_ptr<IShield> Shield() const override { return held; }
    Task<> RunOnEquip(Ref<Character> character, Scripting::Args args) override
    {
        // This is a plain function that passes on the base's task, not a coroutine, so the
        // arguments are recorded at the moment of the call. The size of pairs therefore counts how
        // often the weapon's own part was begun.
        pairs.push_back(args);
        return Weapon::RunOnEquip(character, args);
    }
    std::shared_ptr<IShield> held;
    std::vector<Scripting::Args> pairs;
};

TEST_F(CombatTest, EquippingIsIdempotentAndEndsInALaterFrame)
{
    Character& fighter = MakeCharacter({0, 0, 0});
    CharacterCombat& combat = fighter.Combat();
    auto blade = std::make_shared<TestWeapon>(), staff = std::make_shared<TestWeapon>();
    std::vector<std::string> heard;
    // The listeners tell the weapons apart by pointer, so anything that is not the blade is
    // written down as the staff.
    combat.EventEquip.Subscribe(
        scope, [&](const std::shared_ptr<Weapon>& weapon) { heard.push_back(weapon == blade ? "+blade" : "+staff"); });
    combat.EventUnequip.Subscribe(
        scope, [&](const std::shared_ptr<Weapon>& weapon) { heard.push_back(weapon == blade ? "-blade" : "-staff"); });

    // Both requests are made in the same frame, so the second meets an equip that is still under
    // way.
    TaskHandle first = StartTask(scope, combat.Equip(blade));
    TaskHandle second = StartTask(scope, combat.Equip(blade));
    EXPECT_TRUE(first.IsRunning());
    EXPECT_TRUE(second.IsRunning()) << "a second request waits for the first";
    EXPECT_TRUE(combat.IsEquipped(*blade));
    // The list entry and the prop exist as soon as the task has started; only the event waits
    // until the equip is complete.
    SceneObject* prop = combat.Prop(*blade);
    ASSERT_NE(prop, nullptr);
    EXPECT_EQ(prop->Parent(), fighter.Object().FindChild("Hand")) << "the prop is the character's own";
    EXPECT_TRUE(heard.empty());

    ASSERT_TRUE(RunUntil([&] { return !first.IsRunning() && !second.IsRunning(); }, 1));
    EXPECT_EQ(heard, std::vector<std::string>{"+blade"});
    // The blade is already equipped, so this request adds no entry, no second run of the weapon's
    // part and no second "+blade"; only the staff is new.
    StartTask(scope, combat.Equip(blade));
    StartTask(scope, combat.Equip(staff));
    Step(3);
    ASSERT_EQ(combat.Equipped().size(), 2u);
    ASSERT_EQ(blade->pairs.size(), 1u) << "the weapon's own part ran once";
    EXPECT_EQ(blade->pairs[0].Self(), &fighter.Object()) << "without a pair, the character's own";
    EXPECT_EQ(combat.Equipped()[0].weapon, blade);
    EXPECT_EQ(combat.Equipped()[1].weapon, staff);

    TaskHandle off = StartTask(scope, combat.Unequip(blade));
    EXPECT_TRUE(off.IsRunning());
    EXPECT_FALSE(combat.IsEquipped(*blade)) << "it leaves the list at once";
    // The blade has already left the list, so this task ends within its first call, while the
    // first unequip is still running.
    EXPECT_FALSE(StartTask(scope, combat.Unequip(blade)).IsRunning()) << "unequipping twice does nothing";
    ASSERT_TRUE(RunUntil([&] { return !off.IsRunning(); }, 1));
    Step();
    EXPECT_EQ(heard, (std::vector<std::string>{"+blade", "+staff", "-blade"}));
    // Both weapons hang their props on the same bone, so the one child that remains is the
    // staff's.
    EXPECT_EQ(fighter.Object().FindChild("Hand")->Children().size(), 1u) << "the built prop went with the weapon";
}

TEST_F(CombatTest, TheLastOfQuickEquipsAndUnequipsHolds)
{
    Character& fighter = MakeCharacter({0, 0, 0});
    CharacterCombat& combat = fighter.Combat();
    auto blade = std::make_shared<TestWeapon>();
    std::vector<std::string> heard;
    combat.EventEquip.Subscribe(scope, [&](const std::shared_ptr<Weapon>&) { heard.push_back("+"); });
    combat.EventUnequip.Subscribe(scope, [&](const std::shared_ptr<Weapon>&) { heard.push_back("-"); });

    // As a unit that leaves and re-enters its fighting state within one frame does.
    StartTask(scope, combat.Equip(blade));
    // The unequip overtakes an equip that has not finished. The first equip has already begun the
    // weapon's part, which is why pairs ends at 2, but it is dropped before its event; the
    // listeners hear only "-" and then "+".
    StartTask(scope, combat.Unequip(blade));
    TaskHandle again = StartTask(scope, combat.Equip(blade));
    ASSERT_TRUE(RunUntil([&] { return !again.IsRunning(); }, 1));
    Step(2);
    EXPECT_TRUE(combat.IsEquipped(*blade));
    EXPECT_EQ(blade->pairs.size(), 2u) << "the weapon's own part runs for the new equip";
    EXPECT_EQ(heard, (std::vector<std::string>{"-", "+"})) << "the abandoned equip tells nobody";
    EXPECT_EQ(fighter.Object().FindChild("Hand")->Children().size(), 1u) << "one prop, the new one";
}

TEST_F(CombatTest, AGivenModelIsHeldAndLetGo)
{
    Character& fighter = MakeCharacter({0, 0, 0});
    auto blade = std::make_shared<TestWeapon>();
    SceneObject& model = SceneObject::Create("Model");
    SceneObject& script = SceneObject::Create("Script");
    // The blade has a prop template of its own, yet the given model takes its place, as Prop shows
    // below.
    StartTask(scope, fighter.Combat().Equip(blade, &model, Scripting::Args(&script, &fighter.Object())));
    // No frame has passed since StartTask: the weapon's part is begun inside the call.
    ASSERT_EQ(blade->pairs.size(), 1u);
    EXPECT_EQ(blade->pairs[0].Self(), &script) << "a given pair is handed on";
    EXPECT_EQ(fighter.Combat().Prop(*blade), &model);
    EXPECT_TRUE(model.IsInside(fighter.Object()));
    StartTask(scope, fighter.Combat().Unequip(blade));
    Step(3);
    // A given model is only detached, not destroyed or switched off, so the caller can use it
    // again. A prop built from the template goes away with its weapon instead.
    EXPECT_FALSE(model.IsInside(fighter.Object()));
    EXPECT_TRUE(model.IsActiveInHierarchy());

    // Taken up again before the unequip has ended, it stays in hand.
    StartTask(scope, fighter.Combat().Equip(blade, &model));
    StartTask(scope, fighter.Combat().Unequip(blade));
    // The unequip just before is still pending here; it must not detach the model after this equip
    // has taken it up again.
    StartTask(scope, fighter.Combat().Equip(blade, &model));
    Step(3);
    EXPECT_EQ(fighter.Combat().Prop(*blade), &model);
    EXPECT_TRUE(model.IsInside(fighter.Object()));
}

TEST_F(CombatTest, PoiseBreaksAtOrBelowZero)
{
    Poise& poise = MakeCharacter({0, 0, 0}).Combat().GetPoise();
    std::vector<float> changes;
    poise.EventChange.Subscribe(scope, [&](float value) { changes.push_back(value); });
    // Before the first Reset there is no poise, and that counts as broken.
    EXPECT_TRUE(poise.IsBroken());
    poise.Reset(3);
    // Damage returns whether poise is broken afterwards: 3 - 1 = 2 is not, while 2 - 5 is held at
    // 0 and is. The third blow leaves 0 at 0, so it still returns true but raises no event, and
    // the changes are 3, 2, 0.
    EXPECT_FALSE(poise.Damage(1));
    EXPECT_TRUE(poise.Damage(5));
    EXPECT_EQ(poise.Current(), 0);
    EXPECT_TRUE(poise.Damage(1));
    EXPECT_EQ(changes, (std::vector<float>{3, 2, 0}));
}

TEST_F(CombatTest, InvincibilityIsTimedOrUnlimitedUntilLifted)
{
    Character& fighter = MakeCharacter({0, 0, 0});
    Invincibility& invincibility = fighter.Combat().GetInvincibility();
    invincibility.Set(0.5f);
    EXPECT_TRUE(fighter.Combat().IsInvincible());
    RunFor(0.6f);
    EXPECT_FALSE(fighter.Combat().IsInvincible());

    invincibility.SetUnlimited();
    // A timed request does not shorten an unlimited one: 0.5 s later, well past this 0.1 s, the
    // fighter is still invincible, and Lift ends it.
    invincibility.Set(0.1f);
    RunFor(0.5f);
    EXPECT_TRUE(fighter.Combat().IsInvincible());
    invincibility.Lift();
    EXPECT_FALSE(fighter.Combat().IsInvincible());

    // On a character of unscaled time, a pause does not end it.
    fighter.timeMode = Clock::Unscaled;
    invincibility.Set(0.3f);
    // The pause is global, so it is taken back before the check. The 0.5 s that run meanwhile
    // outlast the 0.3 s only because the fighter counts unscaled time.
    Time::SetPaused(true);
    RunFor(0.5f);
    Time::SetPaused(false);
    EXPECT_FALSE(fighter.Combat().IsInvincible());
}

TEST_F(CombatTest, TargetsPickTheClosestAndTellOfChanges)
{
    Character& player = MakeCharacter({0, 0, 0}, "Player");
    Character& near = MakeCharacter({2, 0, 0}, "Near");
    Character& far = MakeCharacter({-6, 0, 0}, "Far");
    CombatTargets& targets = player.Combat().Targets();
    std::vector<SceneObject*> heard;
    targets.EventChangeTarget.Subscribe(scope, [&](SceneObject* target) { heard.push_back(target); });

    targets.AddCandidate(far.Object());
    targets.AddCandidate(near.Object());
    // A candidate added twice is listed once.
    targets.AddCandidate(far.Object());
    EXPECT_EQ(targets.Candidates().size(), 2u);
    targets.SelectClosest();
    // Selecting the same target again raises no event; the five selections in this test are heard
    // as three changes.
    targets.SelectClosest();
    EXPECT_EQ(targets.Primary(), &near.Object());

    near.SetDead(true);
    targets.SelectClosest();
    EXPECT_EQ(targets.Primary(), &far.Object()) << "a dead candidate is passed over";
    near.SetDead(false);
    near.Object().SetActive(false);
    targets.SelectClosest();
    EXPECT_EQ(targets.Primary(), &far.Object()) << "an inactive candidate is passed over";
    // Now only the inactive candidate is left, so the selection falls back to no target, and
    // listeners are told with a null pointer.
    targets.RemoveCandidate(far.Object());
    far.Object().DestroyNow();
    targets.SelectClosest();
    EXPECT_FALSE(targets.HasPrimary());
    EXPECT_EQ(heard, (std::vector<SceneObject*>{&near.Object(), &far.Object(), nullptr}));
}

} // namespace
