#pragma once

#include "engine/core/Time.h"
#include "engine/tasks/Task.h"

#include <functional>
#include <type_traits>
#include <variant>

namespace Engine {

/// Something to co_await: the task resumes in the task phase of the first frame in which the condition holds.
class [[nodiscard]] Wait {
public:
    explicit Wait(std::function<bool()> condition) : condition(std::move(condition)) {}

    bool await_ready() const { return condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter)
    {
        Suspend(*waiter.promise().chain, waiter);
    }
    void await_resume() const noexcept {}

private:
    void Suspend(Detail::TaskChain& chain, std::coroutine_handle<> waiter);

    std::function<bool()> condition;
};

Wait NextFrame();
/// Waits at least until the next frame. Unscaled time serves for wall-clock waits.
Wait Delay(float seconds, Clock clock = Clock::Scaled);
/// Does not wait when the condition already holds.
Wait WaitUntil(std::function<bool()> condition);
/// Waits until a started task has ended or been stopped.
Wait WaitFor(TaskHandle task);

/// A result that one side promises and any number of tasks await. Copies share one state. Waiters resume in the next
/// task phase, never inside the call that completes it.
template <class T = void>
class CompletionSource {
public:
    using Value = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

    bool IsCompleted() const { return state->IsCompleted(); }

    /// False, and nothing changes, when it was already completed.
    bool Complete(Value value = {}) const
    {
        if (IsCompleted())
            return false;
        state->value.emplace(std::move(value));
        return true;
    }

    /// Completes it with an error that the waiters rethrow.
    bool Fail(std::exception_ptr error) const
    {
        if (IsCompleted())
            return false;
        state->error = std::move(error);
        return true;
    }

    /// The task that ends with the result.
    Task<T> Result() const { return Await(state); }

private:
    struct State {
        bool IsCompleted() const { return value || error; }
        std::optional<Value> value;
        std::exception_ptr error;
    };

    static Task<T> Await(std::shared_ptr<State> state)
    {
        Wait completed([&state] { return state->IsCompleted(); });
        co_await completed;
        if (state->error)
            std::rethrow_exception(state->error);
        if constexpr (!std::is_void_v<T>)
            co_return *state->value;
    }

    std::shared_ptr<State> state = std::make_shared<State>();
};

} // namespace Engine
