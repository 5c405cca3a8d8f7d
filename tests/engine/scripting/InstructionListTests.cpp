/*
 * Checks how instruction lists run, wait, stop and fail, and how condition lists are evaluated.
 * Recording instructions append to a shared trace, so the order and the moment of each step can be
 * read from its text. A started run belongs to a scope and moves on as the test advances time.
 */
#include "TestNodes.h"
#include "support/EngineTest.h"

namespace Testing::Scripting {
namespace {

struct InstructionLists : EngineTest {
    Trace trace = std::make_shared<std::string>();
    SceneObject& self = SceneObject::Create("self");
};

TEST_F(InstructionLists, RunInOrderAndAtOnceUntilOneWaits)
{
    const InstructionList list = Instructions({Record(trace, "a"), Record(trace, "b"), Wait(0.5), Record(trace, "c")});
    const TaskHandle run = list.Start(scope, Args(&self));
    // Both records ran inside `Start`, before any frame; the wait is the first thing to hold the
    // run.
    EXPECT_EQ(*trace, "a b ");
    EXPECT_TRUE(run.IsRunning());
    RunFor(0.5f);
    EXPECT_EQ(*trace, "a b c ");
    EXPECT_FALSE(run.IsRunning());
    // An empty list has finished by the time `Start` returns.
    EXPECT_FALSE(InstructionList().Start(scope, Args(&self)).IsRunning());
}

TEST_F(InstructionLists, CancelledMidRunNeverResumes)
{
    const InstructionList list = Instructions({Record(trace, "a"), Wait(1), Record(trace, "b")});
    TaskHandle run = list.Start(scope, Args(&self));
    RunFor(0.5f);
    run.Stop();
    RunFor(2);
    EXPECT_EQ(*trace, "a ");

    // Ending the owner cancels as well.
    Scope owner;
    list.Start(owner, Args(&self));
    // The run had recorded its second "a" on starting; resetting its scope stops the "b" that was
    // due after the wait.
    owner.Reset();
    RunFor(2);
    EXPECT_EQ(*trace, "a a ");
}

TEST_F(InstructionLists, RunsOfOneListKeepTheirOwnPlace)
{
    const InstructionList list = Instructions({Wait(1), Record(trace, "done")});
    list.Start(scope, Args(&self));
    RunFor(0.5f);
    SceneObject& other = SceneObject::Create("other");
    // The first run is due at 1 second and this one at 1.5. At 1.05 one "done" is there, at 1.55
    // both.
    const TaskHandle second = list.Start(scope, Args(&other));
    RunFor(0.55f);
    EXPECT_EQ(*trace, "done ");
    EXPECT_TRUE(second.IsRunning());
    RunFor(0.5f);
    EXPECT_EQ(*trace, "done done ");
}

TEST_F(InstructionLists, AFailureEndsTheRunAndIsLogged)
{
    // Must come before `Start`, because the failure happens during that call.
    ExpectError("the instruction failed");
    const InstructionList list =
        Instructions({Record(trace, "a"), std::make_shared<FailInstruction>(), Record(trace, "b")});
    list.Start(scope, Args(&self));
    EXPECT_EQ(*trace, "a ");
}

TEST_F(InstructionLists, OutliveTheListThatStartedThem)
{
    auto list = std::make_unique<InstructionList>(Instructions({Wait(0.2), Record(trace, "still here")}));
    list->Start(scope, Args(&self));
    // The run is still waiting when its list is destroyed, so it cannot depend on the list object.
    list.reset();
    RunFor(0.3f);
    EXPECT_EQ(*trace, "still here ");
}

TEST_F(InstructionLists, ConditionListsNeedEveryConditionAndStopAtTheFirstThatFails)
{
    const auto tests = std::make_shared<int>(0);
    const auto flag = [&tests](bool value) -> std::shared_ptr<const Condition> {
        return std::make_shared<FlagCondition>(Constant(value), tests);
    };
    const Args args(&self);

    EXPECT_TRUE(ConditionList().Check(args));
    EXPECT_TRUE(ConditionList(std::vector{flag(true), flag(true)}).Check(args));
    EXPECT_EQ(*tests, 2);
    // Evaluation stops at the false flag and the third is not tested, so the count rises by 2,
    // from 2 to 4.
    EXPECT_FALSE(ConditionList(std::vector{flag(true), flag(false), flag(true)}).Check(args));
    EXPECT_EQ(*tests, 4);
}

} // namespace
} // namespace Testing::Scripting
