#pragma once

#include "engine/tasks/Task.h"

#include <functional>
#include <memory>
#include <vector>

namespace Engine {

struct Detail::TaskChain {
    Life owner;
    /// The outermost task; empty once the chain has ended. Destroying it destroys the tasks that it awaits.
    std::optional<Task<>> root;
    /// The innermost task, and what it waits for.
    std::coroutine_handle<> waiter;
    std::function<bool()> condition;
    bool executing = false;
    bool cancelled = false;
};

/// Holds every started task and resumes each, in the order started, when what it waits for has come true.
class TaskScheduler {
public:
    static TaskScheduler& Instance();

    TaskScheduler();

    TaskHandle Start(const Tracked& owner, Task<> task);
    static void Cancel(Detail::TaskChain& chain);
    void CancelOwnedBy(Life owner);
    /// For the end of a run.
    void CancelAll();

private:
    void Update();
    static void Resume(Detail::TaskChain& chain);

    std::vector<std::shared_ptr<Detail::TaskChain>> chains;
};

} // namespace Engine
