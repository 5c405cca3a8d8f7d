#pragma once

#include "engine/platform/Runtime.h"
#include "foundation/Prelude.h"

#include <benchmark/benchmark.h>

namespace Vardello {

/// A new folder on the disk, removed with all that it holds.
class TemporaryFolder {
public:
    TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

/// The lengths of a series of frames, in milliseconds.
class FrameTimes {
public:
    void Add(double milliseconds) { times.push_back(milliseconds); }
    /// The time that this share of the frames, from 0 to 1, does not exceed.
    double Percentile(double share) const;
    double Median() const { return Percentile(0.5); }
    double Worst() const { return Percentile(1); }
    /// Which frame, counted from 0, was the worst.
    int WorstIndex() const;

private:
    std::vector<double> times;
};

/// How long the work takes by the wall clock.
double Milliseconds(const std::function<void()>& work);
/// The processor time that the calling thread spends on the work: what the machine's other work hardly moves.
double ProcessorMilliseconds(const std::function<void()>& work);

/// The most that the process ("self", or a process id) has held resident, in MiB; nothing if the system does not tell.
std::optional<double> PeakResidentMiB(std::string_view process);
/// What the process holds resident now, in MiB, the driver's memory included; nothing if the system does not tell.
std::optional<double> ResidentMiB(std::string_view process);

/// For `->Apply`: a benchmark that is one long scenario, and reports through its counters.
inline void RunOnce(benchmark::internal::Benchmark* benchmark)
{
    benchmark->Iterations(1)->Unit(benchmark::kMillisecond);
}

/// A seeded run at 720 x 1280 on an empty data folder. It has no window, and draws off the screen when asked to.
class BenchRun {
    TemporaryFolder folder;

public:
    BenchRun();

    /// Starts one of the program's scenes, and runs its first frames.
    void Launch(std::string scene);
    /// Runs frames of 1/60 s without drawing them.
    void RunFor(double seconds);
    /// Runs a frame, draws it and waits for the picture; returns the milliseconds that all this took.
    double DrawnFrame();
    /// The processor time that the main thread spent on the last drawn frame, in milliseconds: the game's own share,
    /// which the machine's other work hardly moves.
    double LastMainThreadMilliseconds() const { return lastMainThread; }

    Runtime runtime;

private:
    double lastMainThread = 0;
};

/// Draws so many frames, giving the input for each first when asked to, and noting the main thread's share if asked.
FrameTimes DrawFrames(BenchRun& run, int count, const std::function<void()>& play = {},
                      FrameTimes* mainThread = nullptr);
/// Opens a window for the first time and reports the worst of its first frames, opening included, and its usual frame,
/// by the wall clock and by the main thread's processor time. The input of each later frame is given first if asked.
/// A window that the tap's flow opens later by itself, as a reward at a run's end, tells when it has opened: the frames
/// up to it are drawn, at most so many, and the one in which it opened is its first.
void MeasureFirstOpening(benchmark::State& state, BenchRun& run, const std::function<void()>& open,
                         const std::function<void()>& play = {}, const std::function<bool()>& opened = {},
                         int mostFramesBefore = 0);
/// The median of frames that show one lit quad, which fills the screen: the floor of every drawn frame.
double BareFrame();

} // namespace Vardello
