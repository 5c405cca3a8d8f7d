#include "engine/core/Frame.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"

#include <array>
#include <deque>

namespace Engine {

namespace {

struct FrameSystems {
    /// Deques, because a running system may add another.
    std::array<std::deque<std::function<void()>>, static_cast<int>(FramePhase::DrawOverlay) + 1> byPhase;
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
    for (std::size_t i = 0; i < systems.size(); ++i)
        Log::Guarded("Frame", systems[i]);
}

} // namespace Engine
