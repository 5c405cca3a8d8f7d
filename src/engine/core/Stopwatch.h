#pragma once

#include <chrono>
#include <optional>

namespace Engine {

/// Measures how long work really takes, by the machine's steady clock rather than the game's: for the durations that
/// diagnostics log. It runs from its making; the time adds up across stops and starts.
class Stopwatch {
public:
    using Clock = std::chrono::steady_clock;
    using Duration = Clock::duration;

    /// The time that it has run.
    Duration Elapsed() const { return ElapsedAt(Clock::now()); }
    /// Holds the elapsed time until the next Start.
    void Stop()
    {
        beforeStop = Elapsed();
        runningSince.reset();
    }
    /// Goes on adding from the elapsed time; nothing while it runs.
    void Start()
    {
        if (!runningSince)
            runningSince = Clock::now();
    }
    /// The whole milliseconds since its making or the last lap, and runs on from zero.
    long long Lap()
    {
        // One reading of the clock ends this lap and begins the next, so that no time falls between two laps.
        const Clock::time_point now = Clock::now();
        const long long milliseconds = ElapsedAt(now) / std::chrono::milliseconds(1);
        beforeStop = {};
        runningSince = now;
        return milliseconds;
    }

private:
    Duration ElapsedAt(Clock::time_point now) const
    {
        return runningSince ? beforeStop + (now - *runningSince) : beforeStop;
    }

    Duration beforeStop{};
    std::optional<Clock::time_point> runningSince = Clock::now();
};

} // namespace Engine
