/*
 * Drives a headless run of the engine and times its frames in two ways, by the wall clock and by
 * the calling thread's processor time. A run is launched, stepped undrawn to settle, then drawn
 * frame by frame; the lengths gather in a series that yields percentiles. Each drawn frame
 * overwrites the run's one main-thread figure, so it has to be read before the next frame is
 * drawn.
 */
#include "BenchRun.h"

#include "app/StartUp.h"
#include "engine/core/Assets.h"
#include "engine/platform/Files.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

namespace Vardello {

TemporaryFolder::TemporaryFolder()
{
    std::string name = std::filesystem::temp_directory_path() / "vardello-bench-XXXXXX";
    // mkdtemp writes the folder's real name over the X's in place, so it needs this writable
    // string, and the path is taken from it afterwards.
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot make " + name);
    path = name;
}

TemporaryFolder::~TemporaryFolder()
{
    std::error_code ignored;
    // The overload with an error code does not throw for a file it cannot delete; an exception
    // leaving a destructor would end the process.
    std::filesystem::remove_all(path, ignored);
}

double FrameTimes::Percentile(double share) const
{
    std::vector<double> sorted = times;
    std::ranges::sort(sorted);
    // Takes the nearest rank without interpolating: for 1200 frames a share of 0.99 gives 0.99 *
    // 1199 = 1187.01, so index 1187, with twelve entries after it.
    return sorted.at(RoundToInt(share * static_cast<double>(sorted.size() - 1)));
}

namespace {

double ThreadClockMilliseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

} // namespace

int FrameTimes::WorstIndex() const
{
    // The earliest frame wins a tie, and an empty series gives 0.
    return static_cast<int>(std::ranges::max_element(times) - times.begin());
}

double Milliseconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double ProcessorMilliseconds(const std::function<void()>& work)
{
    const double start = ThreadClockMilliseconds();
    work();
    return ThreadClockMilliseconds() - start;
}

namespace {

/// A field of the process's status that the system gives in KiB, in MiB.
std::optional<double> StatusMiB(std::string_view process, std::string_view field)
{
    const std::string status = Files::Read(fmt::format("/proc/{}/status", process)).value_or("");
    const std::size_t place = status.find(field);
    if (place == status.npos)
        return std::nullopt;
    // stod skips the blanks after the field's name and stops at the unit, so a figure of 204800
    // gives 200. An unreadable status file has already become an empty text, in which no field is
    // found.
    return std::stod(status.substr(place + field.size())) / 1024;
}

} // namespace

std::optional<double> PeakResidentMiB(std::string_view process)
{
    return StatusMiB(process, "VmHWM:");
}

std::optional<double> ResidentMiB(std::string_view process)
{
    return StatusMiB(process, "VmRSS:");
}

BenchRun::BenchRun()
    : runtime({.dataFolder = folder.Path(),
               .settings = Assets::Load("settings.json").Raw(),
               .size = Vec2i(720, 1280),
               .headless = true,
               .seed = 1})
{
    Log::SetPrintLevel(Log::Level::Error);
}

void BenchRun::Launch(std::string scene)
{
    runtime.Start(MakeStartUp(std::move(scene)));
    RunFor(0.1);
}

void BenchRun::RunFor(double seconds)
{
    // Rounding keeps a quotient just under a whole number from losing a frame: 0.1 s gives 6
    // frames.
    for (int frames = RoundToInt(seconds / Runtime::FrameSeconds); frames > 0; --frames)
        runtime.Step();
}

double BenchRun::DrawnFrame()
{
    double wall = 0;
    // The processor clock wraps the wall clock, so one frame yields both figures. Time in which
    // this thread sleeps counts in the wall figure alone.
    lastMainThread = ProcessorMilliseconds([&] {
        wall = Milliseconds([this] {
            runtime.Step();
            runtime.Draw();
        });
    });
    return wall;
}

FrameTimes DrawFrames(BenchRun& run, int count, const std::function<void()>& play, FrameTimes* mainThread)
{
    FrameTimes times;
    for (int frame = 0; frame < count; ++frame) {
        // Input is given before the clocks start, so its cost stays out of the frame's figures.
        if (play)
            play();
        times.Add(run.DrawnFrame());
        if (mainThread)
            mainThread->Add(run.LastMainThreadMilliseconds());
    }
    return times;
}

void MeasureFirstOpening(benchmark::State& state, BenchRun& run, const std::function<void()>& open,
                         const std::function<void()>& play, const std::function<bool()>& opened, int mostFramesBefore)
{
    for (auto _ : state) {
        double openingMainThread = 0;
        const double opening = Milliseconds([&] { openingMainThread = ProcessorMilliseconds(open); });
        double first = opening + run.DrawnFrame();
        double firstMainThread = openingMainThread + run.LastMainThreadMilliseconds();
        // Without a test for the opening the loop is skipped, and the first figure stays the
        // opening call plus one frame. Otherwise each further frame replaces that figure, which
        // drops the cost of the opening call.
        for (int frame = 0; opened && !opened() && frame < mostFramesBefore; ++frame) {
            if (play)
                play();
            first = run.DrawnFrame();
            firstMainThread = run.LastMainThreadMilliseconds();
        }
        FrameTimes laterMainThread;
        const FrameTimes later = DrawFrames(run, 90, play, &laterMainThread);
        // With a first frame of 30 ms, a later worst of 18 and a median of 12, the worst is 30 and
        // its ratio 2.5.
        state.counters["worst_ms"] = std::max(first, later.Worst());
        state.counters["median_ms"] = later.Median();
        state.counters["worst_over_median"] = std::max(first, later.Worst()) / later.Median();
        state.counters["main_worst_ms"] = std::max(firstMainThread, laterMainThread.Worst());
        state.counters["main_median_ms"] = laterMainThread.Median();
        state.counters["main_first_ms"] = firstMainThread;
    }
}

double BareFrame()
{
    BenchRun run;
    SceneObject::Create("Camera").Add<Camera>();
    MeshBuilder quad;
    quad.Quad({-2, -2, 3}, {-2, 2, 3}, {2, 2, 3}, {2, -2, 3});
    SceneObject::Create("Quad").Add<MeshRenderer>(quad.Build());
    return DrawFrames(run, 600).Median();
}

} // namespace Vardello
