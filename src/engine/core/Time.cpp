#include "engine/core/Time.h"

#include "engine/core/Global.h"

#include <algorithm>
#include <optional>

namespace Engine::Time {

namespace {

struct Clocks {
    double scaled = 0;
    double unscaled = 0;
    float scaledDelta = 0;
    float unscaledDelta = 0;
    std::int64_t frame = 0;
    bool paused = false;
    float slowMotion = 1;
    float developerSpeed = 1;
    int targetFrameRate = 60;
    std::optional<UtcTime> simulatedStart;
};

Clocks& State()
{
    return Global<Clocks>();
}

} // namespace

double PreciseNow(Clock clock)
{
    return clock == Clock::Scaled ? State().scaled : State().unscaled;
}

float Now(Clock clock)
{
    return static_cast<float>(PreciseNow(clock));
}

float UnscaledNow()
{
    return Now(Clock::Unscaled);
}

float Delta(Clock clock)
{
    return clock == Clock::Scaled ? State().scaledDelta : State().unscaledDelta;
}

float UnscaledDelta()
{
    return Delta(Clock::Unscaled);
}

std::int64_t FrameCount()
{
    return State().frame;
}

UtcTime UtcNow()
{
    const Clocks& clocks = State();
    if (!clocks.simulatedStart)
        return std::chrono::system_clock::now();
    return *clocks.simulatedStart +
           std::chrono::round<UtcTime::duration>(std::chrono::duration<double>(clocks.unscaled));
}

std::int64_t UtcTicks()
{
    return std::chrono::floor<Ticks>(UtcNow()).time_since_epoch().count() + TicksAt1970;
}

float Scale()
{
    return IsPaused() ? 0 : SlowMotion() * DeveloperSpeed();
}

void SetPaused(bool paused)
{
    State().paused = paused;
}

bool IsPaused()
{
    return State().paused;
}

void SetSlowMotion(float scale)
{
    State().slowMotion = std::max(0.f, scale);
}

float SlowMotion()
{
    return State().slowMotion;
}

void SetDeveloperSpeed(float speed)
{
    State().developerSpeed = std::max(0.f, speed);
}

float DeveloperSpeed()
{
    return State().developerSpeed;
}

void SetTargetFrameRate(int rate)
{
    State().targetFrameRate = std::max(1, rate);
}

int TargetFrameRate()
{
    return State().targetFrameRate;
}

void BeginFrame(double seconds)
{
    Clocks& clocks = State();
    const double scaledSeconds = std::min<double>(seconds, MaxDelta) * Scale();
    ++clocks.frame;
    clocks.unscaled += seconds;
    clocks.scaled += scaledSeconds;
    clocks.unscaledDelta = static_cast<float>(seconds);
    clocks.scaledDelta = static_cast<float>(scaledSeconds);
}

void SimulateUtcFrom(UtcTime start)
{
    State().simulatedStart = start;
}

} // namespace Engine::Time
