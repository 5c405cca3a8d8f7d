/*
 * Turns instructions into tasks: Start gives the task from Run to its owner, and Run passes the
 * shared steps on to the RunAll coroutine.
 */
#include "engine/scripting/Instruction.h"

namespace Engine::Scripting {

Task<> InstantInstruction::Run(Args args) const
{
    Do(args);
    co_return;
}

InstructionList::InstructionList(std::vector<std::shared_ptr<const Instruction>> instructions)
    : instructions(std::make_shared<Steps>(std::move(instructions)))
{
}

Task<> InstructionList::Run(Args args) const
{
    return RunAll(instructions, std::move(args));
}

TaskHandle InstructionList::Start(const Tracked& owner, Args args) const
{
    if (IsEmpty())
        return {};
    return StartTask(owner, Run(std::move(args)));
}

// Static, with the list taken by value: the coroutine frame then owns a reference to the steps,
// where a member coroutine would keep only a pointer to an InstructionList that may be gone when
// it resumes.
Task<> InstructionList::RunAll(std::shared_ptr<const Steps> instructions, Args args)
{
    for (const std::shared_ptr<const Instruction>& instruction : *instructions)
        co_await instruction->Run(args);
}

} // namespace Engine::Scripting
