#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace Engine {

/// A generation-checked token that tells whether the Tracked it came from still lives. Trivially copyable.
class Life {
public:
    /// False for a default-constructed token.
    bool IsAlive() const;
    bool operator==(const Life&) const = default;

private:
    friend class Tracked;
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

/// Base of whatever can be remembered by a Ref, or own subscriptions, tasks and tweens, which all end with it.
/// Scene objects and components are Tracked; a plain class derives from it, or holds a Scope.
class Tracked {
public:
    Tracked();
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked();

    Life GetLife() const { return life; }
    /// False once destroyed. A destroyed scene object or component stays in memory until the frame ends.
    bool IsAlive() const { return life.IsAlive(); }
    /// Calls the function once when this life ends, latest registration first; at once if it has ended.
    void WhenEnded(std::function<void()> notice) const;

protected:
    /// Ends this life now: Refs read null, and what it owns is cancelled.
    void EndLife();
    /// Ends this life and begins another.
    void RenewLife();
    /// Cancels its tasks ahead of the end of its life, while their clean-up can still reach everything.
    void CancelTasks();

private:
    friend class TaskScheduler;
    void BeginLife();

    Life life;
    mutable bool ownsTasks = false;
    mutable std::vector<std::function<void()>> endNotices;
};

/// An owner that lasts until it is reset or destroyed: "while this window is open", "for this one spin".
/// As a member, declare it last, so that its tasks are cancelled while the other members still exist.
class Scope final : public Tracked {
public:
    /// Ends everything that the scope owns; it can then own new things.
    void Reset() { RenewLife(); }
};

/// Runs a function when the enclosing block ends, also when a task is cancelled inside it.
class ScopeExit {
public:
    explicit ScopeExit(std::function<void()> action) : action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    /// An error thrown by the function is logged.
    ~ScopeExit();

private:
    std::function<void()> action;
};

} // namespace Engine
