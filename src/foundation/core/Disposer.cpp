/*
 * Keeps clean-up work in a shared state and runs it in reverse order when the scope ends. Each
 * registering method of Disposer ends up in State::Add, and both a component's end and
 * DisposerSource::Dispose lead to State::End. A child scope is an entry of its parent, so ending
 * the parent ends it too. The entries live in a pooled array, whose used slots are the first count
 * ones.
 */
#include "foundation/core/Disposer.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "foundation/core/Arguments.h"
#include "foundation/core/ArrayPool.h"

namespace Quillmore {

class Disposer::State {
public:
    /// A clean-up step or a child scope.
    struct Entry {
        std::function<void()> step;
        std::shared_ptr<State> child;
    };

    bool IsDisposed() const { return disposed; }

    void Add(Entry entry)
    {
        // Tests disposed and not ending, so work may still be added while the scope's entries are
        // running.
        if (disposed)
            throw ObjectDisposedError("Cannot Register on disposed Disposer");
        if (entries.empty())
            Pool::Rent(entries, 2);
        // A full array first sheds children that ended on their own, so a long-lived scope that
        // keeps opening short children need not grow.
        if (count == entries.size())
            DropEndedChildren();
        if (count == entries.size())
            Pool::Grow(entries);
        entries[count++] = std::move(entry);
    }

    void End()
    {
        // An entry that ends its own scope again returns here, and the outer loop finishes the
        // work.
        if (std::exchange(ending, true))
            return;
        // One at a time off the end, so that an entry which an entry adds is the next to run.
        while (count > 0) {
            // The entry is moved out before it runs, because it may add others and so replace the
            // array. This also leaves the slot cleared, as the pool requires.
            const Entry entry = std::exchange(entries[--count], {});
            if (entry.child)
                entry.child->End();
            else
                Engine::Log::Guarded("Disposer", entry.step);
        }
        if (!entries.empty())
            Pool::Return(entries);
        disposed = true;
    }

private:
    using Pool = ArrayPool<Entry>;

    void DropEndedChildren()
    {
        // Runs only when the array is full, so every slot holds an entry. The order of the
        // survivors is kept, which the latest-first rule needs.
        const auto freed = std::ranges::remove_if(entries, [](const Entry& e) { return e.child && e.child->disposed; });
        std::ranges::fill(freed, Entry{});
        count -= freed.size();
    }

    Pool::Array entries;
    std::size_t count = 0;
    bool ending = false;
    bool disposed = false;
};

Disposer::Disposer() : state(std::make_shared<State>()) {}

Disposer Disposer::Of(const Engine::Component* behaviour)
{
    RequireArgument(behaviour, "behaviour");
    Disposer disposer;
    // The callback holds the state itself, so the scope lives on even if every handle is dropped.
    behaviour->WhenEnded([state = disposer.state] { state->End(); });
    return disposer;
}

Disposer Disposer::WhileAppRunning()
{
    return Engine::Global<Disposer>();
}

bool Disposer::IsDisposed() const
{
    return state->IsDisposed();
}

void Disposer::OnDispose(std::function<void()> action) const
{
    RequireArgument(action, "obj");
    state->Add({std::move(action), nullptr});
}

void Disposer::Register(std::shared_ptr<IDisposable> disposable) const
{
    RequireArgument(disposable, "obj");
    OnDispose([disposable = std::move(disposable)] { disposable->Dispose(); });
}

void Disposer::Acquire(const std::function<void()>& onRegister, std::function<void()> onDispose) const
{
    RequireArgument(onRegister, "onRegister");
    RequireArgument(onDispose, "onDispose");
    // Registered before onRegister runs: on an ended scope this throws and nothing is acquired,
    // and if onRegister throws, the clean-up still runs at the end.
    OnDispose(std::move(onDispose));
    onRegister();
}

void Disposer::KeepAlive(std::shared_ptr<const void> object) const
{
    // The step does nothing; its capture is what holds the object.
    OnDispose([object = std::move(object)] {});
}

DisposerSource Disposer::Child() const
{
    DisposerSource source;
    state->Add({nullptr, source.GetDisposer().state});
    return source;
}

DisposerSource Disposer::Child(Disposer& childDisposer) const
{
    DisposerSource source = Child();
    childDisposer = source.GetDisposer();
    return source;
}

void DisposerSource::Dispose()
{
    // A copy, since an entry may destroy this source.
    const auto state = disposer.state;
    state->End();
}

} // namespace Quillmore
