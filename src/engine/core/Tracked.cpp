#include "engine/core/Tracked.h"

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/tasks/TaskScheduler.h"

#include <stdexcept>

namespace Engine {

namespace {

/// Outlives every run, so that a token left from one run never comes true in the next.
struct LifeTable {
    /// Slot 0 belongs to the empty token, whose generation 0 it never matches.
    std::vector<std::uint32_t> generations{1};
    std::vector<std::uint32_t> freeSlots;
};

LifeTable& Lives()
{
    static LifeTable table;
    return table;
}

} // namespace

bool Life::IsAlive() const
{
    return Lives().generations[slot] == generation;
}

Tracked::Tracked()
{
    BeginLife();
}

Tracked::~Tracked()
{
    EndLife();
}

void Tracked::WhenEnded(std::function<void()> notice) const
{
    if (IsAlive())
        endNotices.push_back(std::move(notice));
    else
        notice();
}

void Tracked::BeginLife()
{
    LifeTable& table = Lives();
    if (table.freeSlots.empty()) {
        table.freeSlots.push_back(static_cast<std::uint32_t>(table.generations.size()));
        table.generations.push_back(1);
    }
    life.slot = table.freeSlots.back();
    life.generation = table.generations[life.slot];
    table.freeSlots.pop_back();
}

void Tracked::EndLife()
{
    if (!IsAlive())
        return;
    ++Lives().generations[life.slot];
    Lives().freeSlots.push_back(life.slot);

    const auto notices = std::exchange(endNotices, {});
    CancelTasks();
    for (auto notice = notices.rbegin(); notice != notices.rend(); ++notice)
        Log::Guarded("Tracked", *notice);
}

void Tracked::RenewLife()
{
    EndLife();
    // A clean-up may have renewed it already.
    if (!IsAlive())
        BeginLife();
}

void Tracked::CancelTasks()
{
    if (std::exchange(ownsTasks, false))
        TaskScheduler::Instance().CancelOwnedBy(life);
}

ScopeExit::~ScopeExit()
{
    Log::Guarded("ScopeExit", action);
}

void Detail::ThrowMissingReference()
{
    throw std::logic_error("used a reference to an object that is missing or destroyed");
}

} // namespace Engine
