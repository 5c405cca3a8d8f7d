#include "engine/reactive/Lifetime.h"

#include "engine/core/Log.h"
#include "engine/core/Tracked.h"
#include "engine/reactive/ReactiveNode.h"

#include <vector>

namespace Engine {

struct Lifetime::State {
    enum class Phase { Open, Ending, Ended };

    /// A clean-up step or a nested lifetime.
    struct Entry {
        std::function<void()> step;
        std::shared_ptr<State> nested;
    };

    void Add(Entry entry)
    {
        // So that a long lifetime whose nested ones come and go stays small.
        if (entries.size() == entries.capacity())
            std::erase_if(entries, [](const Entry& old) { return old.nested && old.nested->phase != Phase::Open; });
        entries.push_back(std::move(entry));
    }

    void End()
    {
        if (phase != Phase::Open)
            return;
        phase = Phase::Ending;
        // Reactions wait for the end, so that none runs against a lifetime that is half taken down.
        const Detail::ReactionBatch batch;
        const NoWatch noWatch;
        const std::vector<Entry> ending = std::move(entries);
        for (auto entry = ending.rbegin(); entry != ending.rend(); ++entry) {
            if (entry->nested)
                entry->nested->End();
            else
                Log::Guarded("Lifetime", entry->step);
        }
        phase = Phase::Ended;
    }

    std::vector<Entry> entries;
    Phase phase = Phase::Open;
};

Lifetime Lifetime::Of(const Tracked& owner)
{
    auto state = std::make_shared<State>();
    owner.WhenEnded([state] { state->End(); });
    return Lifetime(state);
}

bool Lifetime::IsDisposed() const
{
    return state && state->phase != State::Phase::Open;
}

void Lifetime::ThrowIfEnded() const
{
    if (state && state->phase == State::Phase::Ended)
        throw LifetimeEndedError();
}

void Lifetime::Register(std::function<void()> step) const
{
    if (IsDisposed())
        Log::Guarded("Lifetime", step);
    else if (state)
        state->Add({std::move(step), nullptr});
}

LifetimeController Lifetime::CreateNested() const
{
    LifetimeController nested;
    if (IsDisposed())
        nested.Dispose();
    else if (state)
        state->Add({nullptr, nested.GetLifetime().state});
    return nested;
}

LifetimeController::LifetimeController() : lifetime(std::make_shared<Lifetime::State>()) {}

LifetimeController& LifetimeController::operator=(LifetimeController&& other) noexcept
{
    if (this != &other) {
        Dispose();
        lifetime = std::move(other.lifetime);
    }
    return *this;
}

void LifetimeController::Dispose()
{
    // A copy, since a clean-up step may destroy this controller.
    if (const auto state = lifetime.state)
        state->End();
}

} // namespace Engine
