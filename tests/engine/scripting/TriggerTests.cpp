#include "TestNodes.h"
#include "support/EngineTest.h"

namespace Testing::Scripting {
namespace {

struct Triggers : EngineTest {
    Trigger& AddTrigger(SceneObject& object, InstructionList list, std::string command = "on-test")
    {
        return object.Add<Trigger>(std::make_shared<SignalEvent>(signal, std::move(command)), std::move(list));
    }

    Engine::Event<> signal;
    Trace trace = std::make_shared<std::string>();
};

TEST_F(Triggers, RunOnTheirEventOnlyWhileEnabled)
{
    SceneObject& object = SceneObject::Create("lever");
    Trigger& trigger = AddTrigger(object, Instructions({Record(trace, "pulled")}));
    signal.Raise();
    EXPECT_EQ(*trace, "pulled ");

    trigger.SetEnabled(false);
    signal.Raise();
    EXPECT_FALSE(trigger.Run().IsRunning());
    EXPECT_EQ(*trace, "pulled ");

    trigger.SetEnabled(true);
    signal.Raise();
    EXPECT_EQ(*trace, "pulled pulled ");
}

TEST_F(Triggers, DisablingEndsTheirRuns)
{
    SceneObject& object = SceneObject::Create("door");
    Trigger& trigger = AddTrigger(object, Instructions({Wait(0.5), Record(trace, "opened")}));
    trigger.Run();
    object.SetActive(false);
    RunFor(1);
    EXPECT_EQ(*trace, "");
}

TEST_F(Triggers, ACommandReachesEveryTriggerOfTheObjectInOrderWithTheSenderAsTarget)
{
    SceneObject& object = SceneObject::Create("dummy");
    SceneObject& attacker = SceneObject::Create("attacker");
    const auto recordTarget = [this](std::string name) {
        struct RecordTarget final : InstantInstruction {
            RecordTarget(Trace trace, std::string name) : trace(std::move(trace)), name(std::move(name)) {}
            std::string Title() const override { return "Record Target"; }
            void Do(const Args& args) const override { *trace += name + ":" + ToText(args.Target()) + " "; }
            Trace trace;
            std::string name;
        };
        return std::make_shared<RecordTarget>(trace, std::move(name));
    };
    AddTrigger(object, Instructions({recordTarget("first")}));
    AddTrigger(object, Instructions({recordTarget("other")}), "on-other");
    AddTrigger(object, Instructions({recordTarget("second")}));

    Trigger::SendCommand(object, {"on-test", attacker});
    EXPECT_EQ(*trace, "first:attacker second:attacker ");
}

TEST_F(Triggers, OneWhoseObjectIsDestroyedByItsOwnListStopsAtItsNextWait)
{
    for (const bool now : {true, false}) {
        SCOPED_TRACE(now ? "destroyed now" : "destroyed at the end of the frame");
        trace->clear();
        SceneObject& object = SceneObject::Create("crate");
        Trigger& trigger =
            AddTrigger(object, Instructions({Record(trace, "before"), std::make_shared<DestroySelfInstruction>(now),
                                             Record(trace, "then"), Wait(0.1), Record(trace, "after")}));
        const TaskHandle run = trigger.Run();
        EXPECT_EQ(*trace, now ? "before then(no self) " : "before then ");
        RunFor(0.5f);
        EXPECT_EQ(*trace, now ? "before then(no self) " : "before then ");
        EXPECT_FALSE(run.IsRunning());
        signal.Raise();
    }
}

} // namespace
} // namespace Testing::Scripting
