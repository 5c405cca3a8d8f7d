/*
 * Holds the systems of each phase, and the work put off to the end of a frame. The work list's
 * existence marks a frame as under way: RunAsOneFrame creates it, and RunAtFrameEnd adds to it or,
 * without one, calls the work at once.
 */
#include "engine/core/Frame.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"

#include <array>
#include <deque>
#include <optional>
#include <utility>
#include <vector>

namespace Engine {

namespace {

// DrawOverlay sizes the array, so it must remain the last phase.
struct FrameSystems {
    /// Deques, because a running system may add another.
    std::array<std::deque<std::function<void()>>, static_cast<int>(FramePhase::DrawOverlay) + 1> byPhase;
};

struct FrameEnd {
    /// Exists while a frame is under way.
    std::optional<std::vector<std::function<void()>>> work;
};

auto& SystemsOf(FramePhase phase)
{
    return Global<FrameSystems>().byPhase[static_cast<int>(phase)];
}

} // namespace

void AddFrameSystem(FramePhase phase, std::function<void()> system)
{
    SystemsOf(phase).push_back(std::move(system));
}

void RunFramePhase(FramePhase phase)
{
    auto& systems = SystemsOf(phase);
    // The size is read anew each turn, so a system added to this phase meanwhile still runs in
    // this pass.
    for (std::size_t i = 0; i < systems.size(); ++i)
        Log::Guarded("Frame", systems[i]);
}

void RunAtFrameEnd(std::function<void()> work)
{
    if (auto& waiting = Global<FrameEnd>().work)
        waiting->push_back(std::move(work));
    else
        work();
}

void RunAsOneFrame(const std::function<void()>& frame)
{
    auto& waiting = Global<FrameEnd>().work;
    waiting.emplace();
    const ScopeExit end([&waiting] { waiting.reset(); });
    frame();
    // Taken out before it runs, so work that calls RunAtFrameEnd runs at once and does not grow
    // the list being walked.
    const auto due = std::exchange(waiting, std::nullopt);
    for (const auto& work : *due)
        Log::Guarded("Frame", work);
}

} // namespace Engine
