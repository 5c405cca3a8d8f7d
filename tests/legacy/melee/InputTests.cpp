/*
 * Ages buffered inputs by hand: Input reads its clock through a lambda over now, so time moves
 * just when a test adds to now. The tests queue keys with InputExecute or InputCharge, consume or
 * cancel them, and read back times that count from that clock.
 */
#include "engine/core/Time.h"
#include "legacy/melee/Input.h"
#include "support/EngineTest.h"

using namespace Melee;

namespace {

class InputTest : public Testing::EngineTest {
protected:
    float now = 3;
    Input input{[this] { return now; }};
};

TEST_F(InputTest, AnInputStaysUsableForExactlyTheWindow)
{
    struct Case {
        float age;
        bool usable;
    };
    // The window is 0.5 and its end is included: an input made at 3 is usable at 3.5 and gone at
    // 3.51.
    for (const Case& test : {Case{0.5f, true}, Case{0.51f, false}, Case{0, true}}) {
        now = 3;
        input.InputExecute(MeleeKey::A);
        now += test.age;
        EXPECT_EQ(input.HasExecuteInQueue(), test.usable) << test.age;
        input.Cancel();
    }
}

TEST_F(InputTest, ANewerInputReplacesTheOlderOne)
{
    std::vector<MeleeKey> used;
    input.EventUseExecute.Subscribe(scope, [&](MeleeKey key) { used.push_back(key); });
    input.InputExecute(MeleeKey::A);
    input.InputExecute(MeleeKey::B);
    float charge = 0;
    EXPECT_TRUE(input.ConsumeExecute(charge));
    EXPECT_FALSE(input.ConsumeExecute(charge));
    // After the failed consume, charge reads -1.
    EXPECT_EQ(charge, -1);
    EXPECT_EQ(used, std::vector<MeleeKey>{MeleeKey::B});
    EXPECT_EQ(input.ExecuteKey(), MeleeKey::B);
    EXPECT_EQ(input.ExecuteActiveFrame(), Engine::Time::FrameCount());
}

TEST_F(InputTest, TimesReadFromTheLastCancel)
{
    input.InputExecute(MeleeKey::A);
    // With nothing executed before, the gap counts from -1, so at now = 3 it is 4.
    EXPECT_FLOAT_EQ(input.TimeBetweenExecutions(), now + 1);
    now += 0.25f;
    input.InputExecute(MeleeKey::B);
    EXPECT_FLOAT_EQ(input.TimeBetweenExecutions(), 0.25f);

    input.InputCharge(MeleeKey::C);
    EXPECT_TRUE(input.ConsumeCharge());
    now += 0.75f;
    float charge = 0;
    EXPECT_TRUE(input.ConsumeExecute(charge));
    EXPECT_FLOAT_EQ(charge, 0.75f);

    input.Cancel();
    input.InputExecute(MeleeKey::D);
    EXPECT_FLOAT_EQ(input.TimeBetweenExecutions(), now + 1);
    EXPECT_TRUE(input.ConsumeExecute(charge));
    EXPECT_FLOAT_EQ(charge, now + 1);
    // The consumed key stays readable after a cancel.
    input.Cancel();
    EXPECT_EQ(input.ExecuteKey(), MeleeKey::D);
}

} // namespace
