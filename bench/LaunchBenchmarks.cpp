// The real program, with an off-screen window and a sound device that nobody hears.
#include "BenchRun.h"
#include "engine/platform/Files.h"
#include "support/Program.h"

#include <thread>

namespace Vardello {
namespace {

/// The folder holds both the game's data and Mesa's shader cache, so an empty one makes a true first launch.
Testing::Program StartGame(const TemporaryFolder& folder, const char* scene, const char* seconds)
{
    return {{"--scene", scene, "--seconds", seconds, "--size", "720x1280", "--data-dir", folder.Path() / "data"},
            folder.Path() / "log",
            {"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null", "MESA_SHADER_CACHE_DIR=" + folder.Path().string()}};
}

/// From the start of the process to its end after one frame, so the quit is counted too.
void Launch(benchmark::State& state)
{
    const TemporaryFolder folder;
    const auto launch = [&] {
        if (StartGame(folder, "main", "0.001").Wait() != 0)
            state.SkipWithError("the program failed");
    };
    for (auto _ : state) {
        state.counters["first_ms"] = Milliseconds(launch);
        state.counters["second_ms"] = Milliseconds(launch);
    }
}

/// The most that is resident during a first launch and the next twenty seconds.
void PeakMemory(benchmark::State& state, const char* scene)
{
    const TemporaryFolder folder;
    const Testing::Program game = StartGame(folder, scene, "60");
    for (auto _ : state)
        std::this_thread::sleep_for(std::chrono::seconds(20));

    constexpr std::string_view Field = "VmHWM:";
    const std::string status = Files::Read(fmt::format("/proc/{}/status", game.Id())).value_or("");
    if (const std::size_t place = status.find(Field); place != status.npos)
        state.counters["MiB"] = std::stod(status.substr(place + Field.size())) / 1024;
    else
        state.SkipWithError("the program failed");
}

BENCHMARK(Launch)->Apply(RunOnce);
BENCHMARK_CAPTURE(PeakMemory, Standing, "main")->Apply(RunOnce);
BENCHMARK_CAPTURE(PeakMemory, BotAndTools, "autoplay")->Apply(RunOnce);

} // namespace
} // namespace Vardello
