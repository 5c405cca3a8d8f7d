#include "foundation/util/DebugTimer.h"

#include "engine/core/Log.h"

namespace Quillmore::Diagnostics {

using std::chrono::steady_clock;

DebugTimer::DebugTimer(std::string category, std::string name)
    : category(std::move(category)), name(std::move(name)), runningSince(steady_clock::now())
{
}

DebugTimer DebugTimer::Create(std::string category, std::string name)
{
    return {std::move(category), std::move(name)};
}

DebugTimer::Duration DebugTimer::Elapsed() const
{
    return runningSince ? beforePause + (steady_clock::now() - *runningSince) : beforePause;
}

void DebugTimer::Pause()
{
    beforePause = Elapsed();
    runningSince.reset();
}

void DebugTimer::Resume()
{
    if (!disposed && !runningSince)
        runningSince = steady_clock::now();
}

void DebugTimer::Dispose(bool logResults)
{
    if (disposed)
        return;
    if (logResults)
        Engine::Log::Info("[DT] {}/{} done in {} ms", category, name, Elapsed() / std::chrono::milliseconds(1));
    disposed = true;
    beforePause = {};
    runningSince.reset();
}

} // namespace Quillmore::Diagnostics
