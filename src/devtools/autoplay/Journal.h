#pragma once

#include "foundation/Prelude.h"

#include <deque>

namespace Vardello::Autoplay {

struct LogEntry {
    /// Seconds into the run.
    float t = 0;
    std::string category;
    std::string msg;
};

/// The bot's latest decisions.
class Journal {
public:
    static constexpr std::size_t Capacity = 512;

    float sessionStartTime = 0;

    /// Also writes the line to the engine's log.
    void Log(std::string category, std::string msg);
    /// Oldest first.
    const std::deque<LogEntry>& Entries() const { return entries; }
    float Uptime() const { return Time::Now() - sessionStartTime; }

private:
    std::deque<LogEntry> entries;
};

} // namespace Vardello::Autoplay
