/*
 * Keeps scaled and unscaled time in one shared Clocks, which only BeginFrame moves forward, so
 * readings of both hold still between frames. The setters store separate factors, and Scale
 * multiplies them when asked. Layers are timed against the unscaled clock, so a layer with scale 0
 * still comes to its end.
 */
#include "engine/core/Time.h"

#include "engine/core/Global.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>

namespace Engine::Time {

namespace {

/// One layer of the scale, in unscaled seconds: `before` until `from`, then `scale` until `until`, then 1.
struct ScaleLayer {
    float before = 1;
    float scale = 1;
    double from = 0;
    // Infinity means that the layer holds until it is set again.
    double until = std::numeric_limits<double>::infinity();

    float At(double now) const { return now < from ? before : now < until ? scale : 1; }
};

struct Clocks {
    double scaled = 0;
    double unscaled = 0;
    float scaledDelta = 0;
    float unscaledDelta = 0;
    std::int64_t frame = 0;
    bool paused = false;
    float slowMotion = 1;
    float developerSpeed = 1;
    std::map<int, ScaleLayer> layers;
    int targetFrameRate = 60;
    std::optional<UtcTime> simulatedStart;
};

Clocks& State()
{
    return Global<Clocks>();
}

float LayersScale()
{
    Clocks& clocks = State();
    float product = 1;
    // Layers that have gone back to 1 for good are dropped, so that the map holds only the owners still at work.
    std::erase_if(clocks.layers, [&](const auto& entry) { return clocks.unscaled >= entry.second.until; });
    for (const auto& [number, layer] : clocks.layers)
        product *= layer.At(clocks.unscaled);
    return product;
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
    // The whole unscaled time is added, not the time since SimulateUtcFrom was called, so the
    // clock reads exactly the start only while unscaled time is still 0.
    return *clocks.simulatedStart +
           std::chrono::round<UtcTime::duration>(std::chrono::duration<double>(clocks.unscaled));
}

std::int64_t UtcTicks()
{
    // Rounds down also for instants before 1970, where a plain cast would round towards zero.
    return std::chrono::floor<Ticks>(UtcNow()).time_since_epoch().count() + TicksAt1970;
}

float Scale()
{
    // Pausing leaves the other factors untouched, so they apply again as soon as the pause ends.
    return IsPaused() ? 0 : SlowMotion() * DeveloperSpeed() * LayersScale();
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
    // A negative factor would run scaled time backwards.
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

void SetTimeScale(int layer, float scale, float delay, float duration)
{
    Clocks& clocks = State();
    // `before` is read while the old layer is still in the map, and freezes its present value for
    // the length of the delay. At unscaled time 10, a scale of 0.2 with delay 1 and duration 2
    // keeps the old value until 11, holds 0.2 until 13 and then gives 1.
    ScaleLayer next{
        .before = TimeScale(layer), .scale = std::max(0.f, scale), .from = clocks.unscaled + std::max(0.f, delay)};
    if (duration > 0)
        next.until = next.from + duration;
    clocks.layers[layer] = next;
}

float TimeScale(int layer)
{
    const Clocks& clocks = State();
    const auto found = clocks.layers.find(layer);
    return found == clocks.layers.end() ? 1 : found->second.At(clocks.unscaled);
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
    // Scale is read before the clocks move, so a layer that ends within this frame still counts
    // for all of it. The cap applies before the scale and to scaled time only: a frame of 1 second
    // at scale 0.5 adds 1 to unscaled time but about 0.167 to scaled time.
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
