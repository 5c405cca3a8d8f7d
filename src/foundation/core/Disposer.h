#pragma once

#include <functional>
#include <memory>
#include <stdexcept>

namespace Engine {
class Component;
}

namespace Quillmore {

class DisposerSource;

class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

/// Thrown by a registration on a scope that has ended.
class ObjectDisposedError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

/// A scope that collects clean-up work and, when it ends, does it latest first. A cheap handle: copies share one scope,
/// which only its DisposerSource can end. A missing argument throws std::invalid_argument.
class Disposer {
public:
    /// An open scope that nothing can end.
    Disposer();
    /// A scope that ends when the component is destroyed.
    static Disposer Of(const Engine::Component* behaviour);
    /// The scope that lasts for the whole run; what is registered there never runs.
    static Disposer WhileAppRunning();

    /// True once all of its work has been done.
    bool IsDisposed() const;

    /// An error of either kind of entry is logged, and the others still run. So does one added while the scope ends.
    void OnDispose(std::function<void()> action) const;
    void Register(std::shared_ptr<IDisposable> disposable) const;
    /// Calls onRegister now, and onDispose when the scope ends.
    void Acquire(const std::function<void()>& onRegister, std::function<void()> onDispose) const;
    /// Holds the object until the scope ends.
    void KeepAlive(std::shared_ptr<const void> object) const;
    /// A scope that ends with this one at the latest.
    DisposerSource Child() const;
    DisposerSource Child(Disposer& childDisposer) const;

    bool operator==(const Disposer&) const = default;

private:
    friend class DisposerSource;
    class State;

    std::shared_ptr<State> state;
};

/// The owner's handle to a new scope. Dropping it leaves the scope open.
class DisposerSource : public IDisposable {
public:
    const Disposer& GetDisposer() const { return disposer; }
    /// Ends the scope; a second time does nothing.
    void Dispose() override;

private:
    Disposer disposer;
};

} // namespace Quillmore
