/*
 * Runs coroutine tasks on the frame loop. Start runs a task at once up to its first unmet wait;
 * after that Update, called in the task phase, polls the condition of each live chain and resumes
 * those that hold. Finished, failed and stopped tasks all end through Cancel, which destroys their
 * frames, and Update then drops the emptied chains. Handles hold a weak pointer, so they do not
 * prolong a task.
 */
#include "engine/tasks/TaskScheduler.h"

#include "engine/core/Frame.h"
#include "engine/core/Global.h"
#include "engine/core/Log.h"

namespace Engine {

using Detail::TaskChain;

TaskScheduler& TaskScheduler::Instance()
{
    return Global<TaskScheduler>();
}

TaskScheduler::TaskScheduler()
{
    AddFrameSystem(FramePhase::Tasks, [this] { Update(); });
}

TaskHandle TaskScheduler::Start(const Tracked& owner, Task<> task)
{
    if (!owner.IsAlive())
        return {};
    owner.ownsTasks = true;
    const auto chain = std::make_shared<TaskChain>();
    chain->owner = owner.GetLife();
    chain->waiter = task.frame;
    // Must be set before the first resume, because a Wait finds its chain through the promise when
    // it suspends.
    task.frame.promise().chain = chain.get();
    chain->root = std::move(task);
    chains.push_back(chain);
    Resume(*chain);

    TaskHandle handle;
    handle.chain = chain;
    return handle;
}

void TaskScheduler::Resume(TaskChain& chain)
{
    chain.executing = true;
    chain.condition = nullptr;
    chain.waiter.resume();
    chain.executing = false;

    const auto frame = chain.root->frame;
    if (frame.done())
        Log::Guarded("Task", [frame] { frame.promise().RethrowError(); });
    if (frame.done() || chain.cancelled)
        Cancel(chain);
}

void TaskScheduler::Cancel(TaskChain& chain)
{
    chain.cancelled = true;
    // A frame must not be destroyed while it runs, so only the flag is set here, and Resume
    // cancels again once control is back.
    if (chain.executing)
        return;
    chain.condition = nullptr;
    // Moved out first, since the frame's clean-up may cancel this chain again.
    const auto doomed = std::exchange(chain.root, std::nullopt);
}

void TaskScheduler::CancelOwnedBy(Life owner)
{
    // Goes by index, as the clean-up of a cancelled task may start another and so grow the vector.
    for (std::size_t i = 0; i < chains.size(); ++i)
        if (chains[i]->owner == owner)
            Cancel(*chains[i]);
}

void TaskScheduler::CancelAll()
{
    for (std::size_t i = 0; i < chains.size(); ++i)
        Cancel(*chains[i]);
}

void TaskScheduler::Update()
{
    for (std::size_t i = 0; i < chains.size(); ++i) {
        TaskChain& chain = *chains[i];
        try {
            // The flag is read again because the condition may itself cancel the chain, which
            // destroys the frame to be resumed.
            if (!chain.cancelled && chain.condition() && !chain.cancelled)
                Resume(chain);
        } catch (...) {
            Log::CurrentException("Task");
            Cancel(chain);
        }
    }
    std::erase_if(chains, [](const auto& chain) { return !chain->root; });
}

bool TaskHandle::IsRunning() const
{
    const auto held = chain.lock();
    return held && !held->cancelled;
}

void TaskHandle::Stop()
{
    if (const auto held = chain.lock())
        TaskScheduler::Cancel(*held);
}

TaskHandle StartTask(const Tracked& owner, Task<> task)
{
    return TaskScheduler::Instance().Start(owner, std::move(task));
}

const Tracked& RuntimeOwner()
{
    return Global<Scope, TaskScheduler>();
}

} // namespace Engine
