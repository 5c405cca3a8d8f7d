/*
 * Runs a stopwatch against real sleeps and checks bounds instead of exact times, since a sleep may
 * last longer than asked.
 */
#include "engine/core/Stopwatch.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

using namespace std::chrono_literals;
using Engine::Stopwatch;

TEST(Stopwatch, AddsUpOnlyWhileRunningAndALapStartsFromZero)
{
    Stopwatch stopwatch;
    std::this_thread::sleep_for(5ms);
    stopwatch.Stop();
    const Stopwatch::Duration held = stopwatch.Elapsed();
    EXPECT_GE(held, 5ms);
    std::this_thread::sleep_for(5ms);
    EXPECT_EQ(stopwatch.Elapsed(), held);

    stopwatch.Start();
    std::this_thread::sleep_for(5ms);
    // Read just before Lap, so the span up to stopped encloses the whole new lap and bounds it
    // from above.
    const auto lapCalled = Stopwatch::Clock::now();
    const long long lap = stopwatch.Lap();
    stopwatch.Stop();
    const auto stopped = Stopwatch::Clock::now();
    EXPECT_GE(lap, (held + 5ms) / 1ms);
    // All that it holds now was run after the lap began.
    EXPECT_LE(stopwatch.Elapsed(), stopped - lapCalled);
}

} // namespace
