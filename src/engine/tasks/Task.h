#pragma once

#include "engine/core/Tracked.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

namespace Engine {

namespace Detail {

/// A started task together with the chain of tasks that it is awaiting.
struct TaskChain;

struct PromiseBase {
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> self) const noexcept
        {
            return self.promise().continuation;
        }
        void await_resume() const noexcept {}
    };

    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }
    void RethrowError() const
    {
        if (error)
            std::rethrow_exception(error);
    }

    TaskChain* chain = nullptr;
    std::coroutine_handle<> continuation = std::noop_coroutine();
    std::exception_ptr error;
};

template <class T>
struct PromiseResult : PromiseBase {
    void return_value(T value) { result.emplace(std::move(value)); }
    T TakeResult() { return std::move(*result); }
    std::optional<T> result;
};

template <>
struct PromiseResult<void> : PromiseBase {
    void return_void() const {}
    void TakeResult() const {}
};

} // namespace Detail

/// A coroutine on the main thread. It is either awaited by another task or handed to StartTask; both run its first
/// slice at once. Cancelling destroys its frame, so clean-up belongs in a ScopeExit.
///
/// A task outlives the call that made it: take parameters by value (objects as Refs), and never make one from a lambda
/// that captures. GCC 12 destroys twice a lambda or braced aggregate written inside a co_await expression, so name
/// those in a statement of their own.
template <class T = void>
class [[nodiscard]] Task {
public:
    struct promise_type : Detail::PromiseResult<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Task& operator=(Task other) noexcept
    {
        std::swap(frame, other.frame);
        return *this;
    }
    ~Task()
    {
        if (frame)
            frame.destroy();
    }

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> waiter) noexcept
    {
        frame.promise().chain = waiter.promise().chain;
        frame.promise().continuation = waiter;
        return frame;
    }
    T await_resume()
    {
        frame.promise().RethrowError();
        return frame.promise().TakeResult();
    }

private:
    friend class TaskScheduler;
    explicit Task(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

/// Lets whoever started a task ask after it and stop it. Dropping the handle does not stop the task.
class TaskHandle {
public:
    bool IsRunning() const;
    /// Cancels the task; one that is executing at this moment goes on to its next wait.
    void Stop();

private:
    friend class TaskScheduler;
    std::weak_ptr<Detail::TaskChain> chain;
};

/// Runs the task's first slice now and the rest in later frames, until it ends or its owner does. Its error is logged.
/// An owner that is merely inactive keeps its tasks; Component::WhileEnabled is the owner that does not.
TaskHandle StartTask(const Tracked& owner, Task<> task);

namespace Detail {
template <class T>
Task<> DropResult(Task<T> task)
{
    co_await task;
}
} // namespace Detail

/// The same, dropping the result.
template <class T>
TaskHandle StartTask(const Tracked& owner, Task<T> task)
{
    return StartTask(owner, Detail::DropResult(std::move(task)));
}

/// The owner for what belongs to nobody in particular: it lasts until the Runtime ends.
const Tracked& RuntimeOwner();

} // namespace Engine
