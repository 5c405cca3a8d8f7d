#pragma once

#include "engine/tasks/Waits.h"

#include <future>
#include <thread>

namespace Engine {

/// Runs a blocking function on a thread of its own, and ends on the main thread with its result or its error.
/// The function must touch nothing of the engine: it runs to its end even when the task is cancelled.
template <class T>
Task<T> RunOnWorker(std::function<T()> work)
{
    std::packaged_task<T()> job(std::move(work));
    std::future<T> result = job.get_future();
    std::thread(std::move(job)).detach();
    Wait finished([&result] { return result.wait_for(std::chrono::seconds(0)) == std::future_status::ready; });
    co_await finished;
    co_return result.get();
}

} // namespace Engine
