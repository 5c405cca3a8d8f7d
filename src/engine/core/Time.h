#pragma once

#include <chrono>
#include <cstdint>

/// The engine's clocks, in seconds. Scaled and unscaled time stand still within a frame.
namespace Engine::Time {

using UtcTime = std::chrono::system_clock::time_point;
/// A tick of 100 nanoseconds, the resolution of saved instants.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
/// A UTC instant in ticks; it reaches from year 1 to beyond year 9999.
using TickTime = std::chrono::sys_time<Ticks>;
/// Ticks from the first instant of year 1 to the start of 1970.
inline constexpr std::int64_t TicksAt1970 = std::int64_t{719'162} * 86'400 * 10'000'000;

/// Which clock a wait, tween or effect follows. Unscaled time goes on while the game is paused or slowed.
enum class Clock { Scaled, Unscaled };

/// The length of a fixed step, in scaled time.
inline constexpr float FixedDelta = 0.02f;
/// No frame advances scaled time by more than this times the scale.
inline constexpr float MaxDelta = 1.f / 3;

/// Time since the start of the run.
float Now(Clock clock = Clock::Scaled);
float UnscaledNow();
/// Now, without the rounding that a float suffers after hours.
double PreciseNow(Clock clock);
/// The length of this frame.
float Delta(Clock clock = Clock::Scaled);
float UnscaledDelta();
/// 0 until the first frame begins.
std::int64_t FrameCount();
/// The wall clock; in a headless run it follows the frames.
UtcTime UtcNow();
/// The wall clock in ticks since the first instant of year 1.
std::int64_t UtcTicks();

/// How fast scaled time runs: 0 while paused, else slow motion times developer speed times every time-scale layer. A
/// change holds from the next frame.
float Scale();
/// The owners of the scale; none undoes another.
void SetPaused(bool paused);
bool IsPaused();
void SetSlowMotion(float scale);
float SlowMotion();
void SetDeveloperSpeed(float speed);
float DeveloperSpeed();
/// Sets one numbered layer of the scale after a delay, for a duration (0 for until set again), both in real time;
/// when the duration ends the layer goes back to 1. Until the delay has passed the layer keeps what it had. Layers
/// multiply, so that each owner, such as a slow-motion camera or a pause on a hit, keeps its own number.
void SetTimeScale(int layer, float scale, float delay = 0, float duration = 0);
/// The layer's part of the scale now: 1 for a layer never set.
float TimeScale(int layer);

/// Frames a second that a windowed run aims for.
void SetTargetFrameRate(int rate);
int TargetFrameRate();

/// For the Runtime: begins a frame of the given unscaled length.
void BeginFrame(double seconds);
/// For the Runtime: makes UtcNow start here and follow unscaled time.
void SimulateUtcFrom(UtcTime start);

} // namespace Engine::Time

namespace Engine {
using Time::Clock;
}
