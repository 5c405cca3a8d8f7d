/*
 * Times an operation with an optional stopwatch whose absence marks the timer as disposed; each
 * public operation checks for it first.
 */
#include "foundation/util/DebugTimer.h"

#include "engine/core/Log.h"

namespace Quillmore::Diagnostics {

DebugTimer::DebugTimer(std::string category, std::string name)
    : category(std::move(category)), name(std::move(name)), sw(std::in_place)
{
}

DebugTimer DebugTimer::Create(std::string category, std::string name)
{
    // The braces build the result directly in the caller, as a timer can be neither copied nor
    // moved.
    return {std::move(category), std::move(name)};
}

DebugTimer::Duration DebugTimer::Elapsed() const
{
    return sw ? sw->Elapsed() : Duration{};
}

void DebugTimer::Pause()
{
    if (sw)
        sw->Stop();
}

void DebugTimer::Resume()
{
    if (sw)
        sw->Start();
}

void DebugTimer::Dispose(bool logResults)
{
    if (!sw)
        return;
    if (logResults)
        Engine::Log::Info("[DT] {}/{} done in {} ms", category, name, sw->Elapsed() / std::chrono::milliseconds(1));
    // The destructor disposes too; with the stopwatch gone it returns early, so the time is logged
    // at most once.
    sw.reset();
}

} // namespace Quillmore::Diagnostics
