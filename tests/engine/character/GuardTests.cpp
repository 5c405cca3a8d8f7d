/*
 * Checks how a guard is raised, how it answers a strike and how its defence wears down and
 * returns. A weapon hands out a shield, the defender's guard uses the one of highest priority, and
 * ResolveBlock asks that shield for an answer, which it then turns into the outcome. The test
 * shield calls back into the same guard to read its state and lower its defence. Equipping is a
 * task, so tests run a couple of frames before they rely on it.
 */
#include "CharacterTestBase.h"

#include "engine/character/CharacterCombat.h"
#include "engine/character/IShield.h"

using namespace Engine;

namespace {

using GuardTest = Testing::CharacterTest;

/// Answers every strike on a raised guard with a set block type, wearing the defence down by the strike's power.
class TestShield : public IShield {
public:
    explicit TestShield(int priority = 1, BlockType answer = BlockType::Block) : priority(priority), answer(answer) {}

    int Priority() const override { return priority; }
    std::string Name() const override { return "Test shield"; }
    float GetDefense(Character&) const override { return 10; }
    float GetCooldown(Character&) const override { return 1; }
    float GetRecovery(Character&) const override { return 2; }
    ShieldOutput CanDefend(Character& defender, const Scripting::Args&, const ShieldInput& input) override
    {
        // The shield keeps no guard state itself; it looks at the guard of whichever character is
        // being struck.
        Guard& guard = defender.Combat().Block();
        if (!guard.IsBlocking())
            return {};
        // Only a plain block costs defence. With a defence of 10 and a power of 1, 9 remain; a
        // parry or a break leaves it alone.
        if (answer == BlockType::Block)
            guard.SetDefense(guard.Defense() - input.power);
        // Both a block and a parry count as blocked. The third value is how long the guard has
        // been up.
        return {answer != BlockType::Break, input.point, defender.Time() - guard.RaiseTime(), answer};
    }
    void OnRaise(Character&) override { ++raises; }
    void OnLower(Character&) override { ++lowers; }

    int priority;
    BlockType answer;
    int raises = 0;
    int lowers = 0;
};

class ShieldWeapon : public Weapon {
public:
    explicit ShieldWeapon(std::shared_ptr<IShield> held) : held(std::move(held)) {}
    std::shared_ptr<IShield> Shield() const override { return held; }
    std::shared_ptr<IShield> held;
};

// Gives each test a defender without weapons, and a helper that equips one weapon per shield.
class GuardWithShields : public GuardTest {
protected:
    std::shared_ptr<TestShield> Equip(int priority, BlockType answer = BlockType::Block)
    {
        auto shield = std::make_shared<TestShield>(priority, answer);
        auto weapon = std::make_shared<ShieldWeapon>(shield);
        // Weapons are stored in the order they were equipped, so a test can unequip one by its
        // index.
        weapons.push_back(weapon);
        StartTask(scope, defender.Combat().Equip(weapon));
        return shield;
    }

    // Must be declared before the guard, which is a reference taken from this character; members
    // are initialised in order of declaration.
    Character& defender = MakeCharacter({0, 0, 0}, "Defender");
    Guard& guard = defender.Combat().Block();
    std::vector<std::shared_ptr<Weapon>> weapons;
};

TEST_F(GuardWithShields, TheShieldOfTopPriorityGuards)
{
    guard.Raise();
    EXPECT_FALSE(guard.IsBlocking()) << "no shield, no guard";
    EXPECT_EQ(guard.Defense(), 0);

    // The declarators run from left to right, so high is equipped before tie although both have
    // priority 3.
    const auto low = Equip(1), high = Equip(3), tie = Equip(3);
    EXPECT_EQ(guard.CurrentShield(), high) << "the first equipped wins a tie";
    Step(2);
    guard.Raise();
    // Raising a raised guard does nothing more: the shield's raise count stays at 1.
    guard.Raise();
    EXPECT_TRUE(guard.IsBlocking());
    EXPECT_EQ(guard.RaiseTime(), defender.Time());
    EXPECT_EQ(high->raises, 1);

    // Unequipping the raised shield lowers the guard.
    StartTask(scope, defender.Combat().Unequip(weapons[1]));
    Step();
    EXPECT_FALSE(guard.IsBlocking());
    EXPECT_EQ(high->lowers, 1);
    EXPECT_EQ(guard.RaiseTime(), -1);
    // The next shield becomes current but is not raised by itself; the guard has to be raised
    // anew.
    EXPECT_EQ(guard.CurrentShield(), tie);
    EXPECT_EQ(low->raises + tie->raises, 0);
}

TEST_F(GuardWithShields, AForbiddenBlockOrParryBreaksTheGuard)
{
    struct Case {
        BlockType answer;
        bool canBlock, canParry;
        BlockType outcome;
    };
    // A ban matters only for its own kind of answer: a forbidden parry does not spoil a block, nor
    // a forbidden block a parry. A break stays a break whatever is allowed.
    const std::vector<Case> cases{
        {BlockType::Block, true, true, BlockType::Block},  {BlockType::Block, false, true, BlockType::Break},
        {BlockType::Parry, true, true, BlockType::Parry},  {BlockType::Parry, true, false, BlockType::Break},
        {BlockType::Block, true, false, BlockType::Block}, {BlockType::Parry, false, true, BlockType::Parry},
        {BlockType::Break, true, true, BlockType::Break},
    };
    const auto shield = Equip(1);
    Step(2);
    // Raised once for all rows: a Break outcome does not lower the guard, or the rows after it
    // would not be blocked.
    guard.Raise();
    for (const Case& test : cases) {
        shield->answer = test.answer;
        // The three times are cleared and the clock moved on by 0.1 s, so a stamp equal to the
        // present time can only come from this row.
        guard.ResetBlockTime();
        guard.ResetParryTime();
        guard.ResetBreakTime();
        RunFor(0.1f);
        const BlockResult result = guard.ResolveBlock({}, {{0, 0, -1}, {1, 1, 0}, 1}, test.canBlock, test.canParry);
        const auto context = ::testing::Message() << static_cast<int>(test.answer) << test.canBlock << test.canParry;
        EXPECT_EQ(result.output.type, test.outcome) << context;
        EXPECT_EQ(result.output.blocked, test.outcome != BlockType::Break) << context;
        EXPECT_EQ(result.shield, shield) << context;
        // Comparing two truths checks both ways: the stamp that fits the outcome is set, and the
        // other two are not.
        EXPECT_EQ(guard.LastBlockTime() == defender.Time(), test.outcome == BlockType::Block) << context;
        EXPECT_EQ(guard.LastParryTime() == defender.Time(), test.outcome == BlockType::Parry) << context;
        EXPECT_EQ(guard.LastBreakTime() == defender.Time(), test.outcome == BlockType::Break) << context;
    }

    // A lowered guard, and a character without a shield, meet nothing.
    guard.Lower();
    EXPECT_EQ(guard.ResolveBlock({}, {}, true, true).shield, nullptr);
    Character& bare = MakeCharacter({3, 0, 0}, "Bare");
    const BlockResult none = bare.Combat().Block().ResolveBlock({}, {}, true, true);
    EXPECT_EQ(none.output.type, BlockType::None);
    EXPECT_FALSE(none.output.blocked);
    // Being struck without a shield is not a broken guard, so no break time is recorded.
    EXPECT_EQ(bare.Combat().Block().LastBreakTime(), Guard::NoTime);
}

TEST_F(GuardWithShields, DefenceIsClampedWornDownAndComesBack)
{
    Equip(1);
    Step(2);
    // The defence is filled by equipping the shield; the guard has not been raised.
    EXPECT_EQ(guard.Defense(), 10);
    guard.SetDefense(99);
    EXPECT_EQ(guard.Defense(), 99) << "a script may set it far above the shield's own";
    guard.SetDefense(1000);
    EXPECT_EQ(guard.Defense(), Guard::MaxDefense);
    guard.SetDefense(-5);
    EXPECT_EQ(guard.Defense(), 0);

    // After a cooldown of 1 s it comes back over the recovery of 2 s.
    RunFor(0.9f);
    EXPECT_EQ(guard.Defense(), 0);
    // By now 2 s have passed: 1 s of cooldown and half of the 2 s recovery, so about half of 10 is
    // back. At 3.5 s recovery is over, and the defence stops at the shield's 10.
    RunFor(1.1f);
    EXPECT_NEAR(guard.Defense(), 5, 1);
    RunFor(1.5f);
    EXPECT_EQ(guard.Defense(), 10);
}

} // namespace
