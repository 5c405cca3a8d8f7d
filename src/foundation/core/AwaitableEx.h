#pragma once

#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"

#include <algorithm>
#include <type_traits>

namespace Quillmore::AwaitableEx {

/// What a dropped task amounts to; the compiler reports one, since Task is [[nodiscard]].
inline constexpr const char* MustAwaitMessage = "Call must be awaited or call .Forget()";

/// A task that ends as soon as it is awaited.
inline Engine::Task<> Completed()
{
    co_return;
}

/// Starts a task that nobody awaits, for the rest of the run. Its failure is logged.
template <class T>
void Forget(Engine::Task<T> task)
{
    Engine::StartTask(Engine::RuntimeOwner(), std::move(task));
}

/// Awaits the task that the operation returns until one succeeds, and ends with its result. Each failure is logged, and
/// followed by a pause in unscaled time that doubles up to the maximum.
template <class Operation>
std::invoke_result_t<Operation&> Retry(Operation operation, float initialDelaySeconds = 0.5f,
                                       float maxDelaySeconds = 30)
{
    for (float delay = initialDelaySeconds;; delay = std::min(delay * 2, maxDelaySeconds)) {
        try {
            co_return co_await operation();
        } catch (...) {
            Engine::Log::CurrentException("Retry");
        }
        co_await Engine::Delay(delay, Engine::Clock::Unscaled);
    }
}

} // namespace Quillmore::AwaitableEx
