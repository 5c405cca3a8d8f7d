#pragma once

#include "engine/core/Stopwatch.h"

#include <optional>
#include <string>

namespace Quillmore::Diagnostics {

/// Measures how long an operation really takes, and logs that when it is disposed or destroyed.
class DebugTimer {
public:
    using Duration = Engine::Stopwatch::Duration;

    /// A timer that is running.
    static DebugTimer Create(std::string category, std::string name);
    DebugTimer(const DebugTimer&) = delete;
    DebugTimer& operator=(const DebugTimer&) = delete;
    ~DebugTimer() { Dispose(); }

    /// Without the pauses; zero once disposed.
    Duration Elapsed() const;
    void Pause();
    void Resume();
    /// After this every operation does nothing.
    void Dispose(bool logResults = true);

private:
    DebugTimer(std::string category, std::string name);

    std::string category;
    std::string name;
    /// None once disposed.
    std::optional<Engine::Stopwatch> sw;
};

} // namespace Quillmore::Diagnostics
