#pragma once

#include "engine/core/Event.h"
#include "engine/scripting/Choices.h"
#include "engine/scripting/Condition.h"
#include "engine/scripting/Instruction.h"
#include "engine/scripting/Read.h"
#include "engine/scripting/Trigger.h"
#include "engine/tasks/Waits.h"

#include <memory>
#include <string>

// Small nodes that prove the scripting layer; the game's own nodes live with the code that they drive.
namespace Testing::Scripting {

using namespace Engine;
using namespace Engine::Scripting;

/// Where the test nodes write what they saw.
using Trace = std::shared_ptr<std::string>;

/// Writes its text, and whether self is there, into the trace.
class RecordInstruction final : public InstantInstruction {
public:
    RecordInstruction(Trace trace, PropertyGetString text) : trace(std::move(trace)), text(std::move(text)) {}
    std::string Title() const override { return "Record " + text.String(); }

private:
    void Do(const Args& args) const override { *trace += text.Get(args) + (args.Self() ? " " : "(no self) "); }

    Trace trace;
    PropertyGetString text;
};

/// Waits so many seconds of scaled time.
class WaitInstruction final : public Instruction {
public:
    explicit WaitInstruction(PropertyGetDecimal seconds) : seconds(std::move(seconds)) {}
    static std::shared_ptr<const WaitInstruction> Read(const AssetNode& node)
    {
        return std::make_shared<WaitInstruction>(ReadProperty(node, "seconds", Constant(1.0)));
    }
    std::string Title() const override { return "Wait " + seconds.String(); }
    Task<> Run(Args args) const override { co_await Delay(static_cast<float>(seconds.Get(args))); }

private:
    PropertyGetDecimal seconds;
};

/// Destroys the script's own object, now or at the end of the frame.
class DestroySelfInstruction final : public InstantInstruction {
public:
    explicit DestroySelfInstruction(bool now) : now(now) {}
    std::string Title() const override { return "Destroy Self"; }

private:
    void Do(const Args& args) const override
    {
        if (SceneObject* self = args.Self())
            now ? self->DestroyNow() : self->Destroy();
    }

    bool now;
};

class FailInstruction final : public InstantInstruction {
public:
    std::string Title() const override { return "Fail"; }

private:
    void Do(const Args&) const override { throw std::runtime_error("the instruction failed"); }
};

/// Holds when its bool does, and counts its tests.
class FlagCondition final : public Condition {
public:
    FlagCondition(PropertyGetBool flag, std::shared_ptr<int> tests) : flag(std::move(flag)), tests(std::move(tests)) {}
    bool Run(const Args& args) const override
    {
        ++*tests;
        return flag.Get(args);
    }
    std::string Summary() const override { return flag.String(); }

private:
    PropertyGetBool flag;
    std::shared_ptr<int> tests;
};

/// Runs its trigger when a signal is raised while the trigger is enabled, and on one named command.
class SignalEvent final : public TriggerEvent {
public:
    SignalEvent(Engine::Event<>& signal, std::string command) : signal(signal), command(std::move(command)) {}

    void OnEnable(Trigger& trigger) const override
    {
        const Ref<Trigger> listener(trigger);
        signal.Subscribe(trigger.WhileEnabled(), [listener] { listener->Run(); });
    }
    void OnReceiveCommand(Trigger& trigger, const Command& received) const override
    {
        if (received.name == command)
            trigger.Run(received.object);
    }
    std::string Title() const override { return "On Signal"; }

private:
    Engine::Event<>& signal;
    std::string command;
};

inline InstructionList Instructions(std::vector<std::shared_ptr<const Instruction>> instructions)
{
    return InstructionList(std::move(instructions));
}

inline std::shared_ptr<const Instruction> Record(Trace trace, std::string text)
{
    return std::make_shared<RecordInstruction>(std::move(trace), Constant(std::move(text)));
}

inline std::shared_ptr<const Instruction> Wait(double seconds)
{
    return std::make_shared<WaitInstruction>(Constant(seconds));
}

} // namespace Testing::Scripting
