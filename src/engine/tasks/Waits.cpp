#include "engine/tasks/Waits.h"

#include "engine/tasks/TaskScheduler.h"

namespace Engine {

void Wait::Suspend(Detail::TaskChain& chain, std::coroutine_handle<> waiter)
{
    chain.waiter = waiter;
    chain.condition = condition;
}

Wait NextFrame()
{
    return Wait([frame = Time::FrameCount()] { return Time::FrameCount() > frame; });
}

Wait Delay(float seconds, Clock clock)
{
    // Without the allowance, rounding would make sixty frames of 1/60 s fall short of a second.
    constexpr double allowance = 1e-6;
    return Wait([frame = Time::FrameCount(), due = Time::PreciseNow(clock) + seconds - allowance, clock] {
        return Time::FrameCount() > frame && Time::PreciseNow(clock) >= due;
    });
}

Wait WaitUntil(std::function<bool()> condition)
{
    return Wait(std::move(condition));
}

Wait WaitFor(TaskHandle task)
{
    return Wait([task] { return !task.IsRunning(); });
}

} // namespace Engine
