#pragma once

#include <functional>
#include <memory>
#include <stdexcept>

namespace Engine {

class LifetimeController;
class Tracked;

/// Thrown by a reactive value that is used after its lifetime has ended.
class LifetimeEndedError : public std::logic_error {
public:
    LifetimeEndedError() : std::logic_error("The lifetime of this reactive value has ended") {}
};

/// A span of time that reactive values and clean-up steps are tied to. A cheap handle, which cannot end it: only its
/// LifetimeController can. The default is the eternal lifetime.
class Lifetime {
public:
    Lifetime() = default;
    /// The lifetime that never ends, so that what is registered on it never runs.
    static Lifetime Eternal() { return {}; }
    /// A lifetime that ends with a component, a scene object or a Scope.
    static Lifetime Of(const Tracked& owner);

    bool IsEternal() const { return state == nullptr; }
    /// True from the moment that it begins to end.
    bool IsDisposed() const;
    /// Throws LifetimeEndedError once it has ended; its own clean-up steps still pass.
    void ThrowIfEnded() const;

    /// Runs the step when it ends, latest registration first; at once if it has ended. A step's error is logged.
    void Register(std::function<void()> step) const;
    /// A lifetime that ends with this one at the latest.
    [[nodiscard]] LifetimeController CreateNested() const;

    bool operator==(const Lifetime&) const = default;

private:
    friend class LifetimeController;
    struct State;

    explicit Lifetime(std::shared_ptr<State> state) : state(std::move(state)) {}

    std::shared_ptr<State> state;
};

/// Owns a lifetime, and ends it on Dispose, on being assigned over, or on its own destruction.
class LifetimeController {
public:
    LifetimeController();
    LifetimeController(LifetimeController&& other) noexcept = default;
    LifetimeController& operator=(LifetimeController&& other) noexcept;
    ~LifetimeController() { Dispose(); }

    const Lifetime& GetLifetime() const { return lifetime; }
    operator const Lifetime&() const { return lifetime; }
    bool IsDisposed() const { return lifetime.IsDisposed(); }
    /// A second time does nothing.
    void Dispose();

private:
    Lifetime lifetime;
};

} // namespace Engine
