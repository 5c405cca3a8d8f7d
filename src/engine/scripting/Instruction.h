#pragma once

#include "engine/scripting/Args.h"
#include "engine/tasks/Task.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine::Scripting {

/// One step of a script. Instructions are shared configuration: what a run needs to remember lives in the frame of
/// the task that Run returns. A missing input ends an instruction at once rather than failing it.
class Instruction {
public:
    virtual ~Instruction() = default;
    /// The list awaits the task before it runs the next instruction; one that never suspends takes no time.
    virtual Task<> Run(Args args) const = 0;
    /// How the instruction reads in a list.
    virtual std::string Title() const = 0;
};

/// An instruction that does its work at once.
class InstantInstruction : public Instruction {
public:
    Task<> Run(Args args) const final;

private:
    virtual void Do(const Args& args) const = 0;
};

/// Instructions run one after another, each awaited. A run is synchronous until an instruction suspends, keeps its own
/// place in the list, and is cancelled by stopping its task or ending its owner: the instruction that is waiting then
/// never resumes, and the rest never run. The list may be shared by any number of runs at once.
class InstructionList {
public:
    InstructionList() = default;
    explicit InstructionList(std::vector<std::shared_ptr<const Instruction>> instructions);

    /// A run, to be awaited. An instruction's error ends it with that error.
    Task<> Run(Args args) const;
    /// Starts a run that belongs to the owner and ends with it. Nothing starts for an empty list.
    TaskHandle Start(const Tracked& owner, Args args) const;

    bool IsEmpty() const { return instructions->empty(); }
    /// In the order that they run.
    const std::vector<std::shared_ptr<const Instruction>>& Items() const { return *instructions; }

private:
    using Steps = std::vector<std::shared_ptr<const Instruction>>;

    // A run holds the list itself, so that it outlives an asset released while it runs.
    static Task<> RunAll(std::shared_ptr<const Steps> instructions, Args args);

    std::shared_ptr<const Steps> instructions = std::make_shared<Steps>();
};

} // namespace Engine::Scripting
