// The real program, with an off-screen window and a sound device that nobody hears.
#include "BenchRun.h"
#include "engine/core/Strings.h"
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

/// From the start of the process to its first frame, which is playable, as the program logs it; nothing if it failed.
std::optional<double> MillisecondsToFirstFrame(const TemporaryFolder& folder, const char* scene)
{
    constexpr std::string_view Mark = "The first frame was shown ";
    Testing::Program game = StartGame(folder, scene, "0.001");
    const int status = game.Wait();
    const std::string log = game.Output();
    const std::size_t mark = log.find(Mark);
    if (status != 0 || mark == log.npos)
        return std::nullopt;
    return ParseDouble(log.substr(mark + Mark.size(), log.find(' ', mark + Mark.size()) - mark - Mark.size()));
}

void Launch(benchmark::State& state, const char* scene)
{
    const TemporaryFolder folder;
    for (auto _ : state)
        for (const char* counter : {"first_ms", "second_ms"})
            if (const std::optional<double> milliseconds = MillisecondsToFirstFrame(folder, scene))
                state.counters[counter] = *milliseconds;
            else
                state.SkipWithError("the program failed");
}

/// The most that is resident during a first launch and the next twenty seconds.
void PeakMemory(benchmark::State& state, const char* scene)
{
    const TemporaryFolder folder;
    const Testing::Program game = StartGame(folder, scene, "60");
    for (auto _ : state)
        std::this_thread::sleep_for(std::chrono::seconds(20));

    if (const std::optional<double> peak = PeakResidentMiB(std::to_string(game.Id())))
        state.counters["MiB"] = *peak;
    else
        state.SkipWithError("the program failed");
}

BENCHMARK_CAPTURE(Launch, Main, "main")->Apply(RunOnce);
BENCHMARK_CAPTURE(Launch, Older, "legacy")->Apply(RunOnce);
BENCHMARK_CAPTURE(PeakMemory, Standing, "main")->Apply(RunOnce);
BENCHMARK_CAPTURE(PeakMemory, BotAndTools, "autoplay")->Apply(RunOnce);
BENCHMARK_CAPTURE(PeakMemory, Older, "legacy")->Apply(RunOnce);

} // namespace
} // namespace Vardello
