#include "app/faults/Watchdog.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace Testing {

namespace {

/// How often the deadline is checked; a hang is reported at most this late.
constexpr auto Patrol = std::chrono::milliseconds(100);

} // namespace

Watchdog::Watchdog(std::filesystem::path folder)
    : folder(std::move(folder)), thread([this](const std::stop_token& stop) { Run(stop); })
{
}

Watchdog::Armed::Armed(Watchdog& watchdog, Case watched) : watchdog(watchdog)
{
    const std::scoped_lock lock(watchdog.mutex);
    watchdog.watched = std::move(watched);
}

Watchdog::Armed::~Armed()
{
    const std::scoped_lock lock(watchdog.mutex);
    watchdog.watched.reset();
}

void Watchdog::Run(const std::stop_token& stop)
{
    std::unique_lock lock(mutex);
    while (!stop.stop_requested()) {
        // The calls watched are short and many: the dog looks now and then rather than being woken for each.
        idle.wait_for(lock, stop, Patrol, [] { return false; });
        if (watched && Clock::now() > watched->deadline)
            Bark(*watched);
    }
}

void Watchdog::Bark(const Case& hung) const
{
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::filesystem::path file = folder / (hung.name + ".bin");
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(hung.bytes.data()), static_cast<std::streamsize>(hung.bytes.size()));
    ADD_FAILURE() << fmt::format("{} ({}) hangs: it still runs after {:g} s; its bytes are in {}", hung.name, hung.how,
                                 hung.limit.count(), file.string());
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(EXIT_FAILURE);
}

} // namespace Testing
