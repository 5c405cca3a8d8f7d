#include "engine/platform/Runtime.h"

#include "engine/core/Frame.h"
#include "engine/core/Global.h"
#include "engine/core/Random.h"
#include "engine/input/Inputs.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/MeshPass.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/Scenes.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/ui/drawing/Batcher.h"

#include <csignal>
#include <random>
#include <thread>

namespace Engine {

/// Holds a windowed run to the target frame rate.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and returns the seconds since the last one.
    double WaitForFrame()
    {
        const auto now = SteadyClock::now();
        const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::TargetFrameRate();
        due = std::max(due + period, now);
        std::this_thread::sleep_until(due);
        const auto previous = std::exchange(last, SteadyClock::now());
        return previous ? std::chrono::duration<double>(*last - *previous).count() : Runtime::FrameSeconds;
    }

private:
    using SteadyClock = std::chrono::steady_clock;

    SteadyClock::time_point due;
    std::optional<SteadyClock::time_point> last;
};

namespace {

volatile std::sig_atomic_t interrupted = 0;

void RunGuarded(const std::vector<StartUp::Hook>& hooks)
{
    for (const StartUp::Hook& hook : hooks)
        Log::Guarded("StartUp", hook);
}

/// The draws whose shaders the first frame waits longest for.
std::vector<Gl::Rehearsal> FirstFrameRehearsals()
{
    std::vector<Gl::Rehearsal> rehearsals = MeshPass::PlainRehearsals();
    std::ranges::move(Batcher::Rehearsals(), std::back_inserter(rehearsals));
    return rehearsals;
}

void RaiseSuspend()
{
    Log::Guarded("Runtime", [] { Platform::OnSuspend().Raise(); });
}

} // namespace

void Runtime::QuitOnSignals()
{
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, [](int) { interrupted = 1; });
    // Hitting a file size limit is then a failed write like any other.
    std::signal(SIGXFSZ, SIG_IGN);
}

Runtime::Runtime(RuntimeOptions runOptions) : options(std::move(runOptions)), pacer(std::make_unique<FramePacer>())
{
    // Whatever was used outside a run does not leak into this one.
    Detail::ResetGlobals();
    lock = std::make_unique<DataFolderLock>(options.dataFolder);
    Platform::Configure(options.dataFolder, options.settings, options.headless);
    SeedRandom(options.seed ? *options.seed : std::random_device()());
    if (options.size)
        Screen::SetSize(*options.size);
    if (options.headless)
        headlessClock = std::make_unique<HeadlessClock>(options.dataFolder);
    else {
        window = std::make_unique<Window>(options.title, options.size, Window::Kind::Visible);
        window->DrawInBackground([rehearsals = FirstFrameRehearsals()] { Gl::Rehearse(rehearsals); });
    }
}

Runtime::~Runtime()
{
    SceneGraph& graph = SceneGraph::Instance();
    Platform::BeginQuitting();
    RunAsOneFrame([&graph] { graph.BroadcastQuit(); });
    RaiseSuspend();
    TaskScheduler::Instance().CancelAll();
    graph.DestroyAll();
    TaskScheduler::Instance().CancelAll();
    if (headlessClock)
        headlessClock->Stop();
    // While the window's context still exists, for the globals that hold GL objects.
    Detail::ResetGlobals();
}

void Runtime::Start(const StartUp& startUp)
{
    RunAsOneFrame([&startUp] {
        for (const StartUp::Hook& hook : startUp.earliest)
            hook();
        // Building reads the scene's assets, and a bad one must end the start before any service has written a file.
        SceneObject& scene = Scenes::LoadInactive(startUp.scene);
        RunGuarded(startUp.beforeScene);
        scene.SetAsLastSibling();
        scene.SetActive(true);
        RunGuarded(startUp.afterScene);
    });
}

void Runtime::Run(std::optional<double> seconds)
{
    while (RunFrame(seconds)) {
    }
}

bool Runtime::RunFrame(std::optional<double> seconds)
{
    const bool isOver = seconds && Time::PreciseNow(Clock::Unscaled) >= *seconds - 1e-6;
    if (interrupted || Platform::IsQuitRequested() || isOver)
        return false;
    if (options.headless) {
        Step();
        return true;
    }
    const double elapsed = pacer->WaitForFrame();
    window->PollEvents([this](bool focused) { SetFocused(focused); });
    // Like a phone's game in the background, it stands still until it has the focus again.
    if (hasFocus || seconds)
        Step(elapsed);
    else
        DrawFrame();
    window->Present();
    if (!std::exchange(hasShownAFrame, true))
        Log::Info("[Runtime] The first frame was shown {:.0f} ms after the launch",
                  Platform::SecondsSinceLaunch() * 1000);
    return true;
}

void Runtime::Step(double seconds)
{
    RunAsOneFrame([this, seconds] {
        SceneGraph& graph = SceneGraph::Instance();
        graph.BeginFrame();
        Time::BeginFrame(seconds);
        if (headlessClock)
            headlessClock->Update();
        Inputs::BeginFrame();
        RunFramePhase(FramePhase::Input);
        RunFixedSteps();
        graph.RunUpdates();
        RunFramePhase(FramePhase::AfterUpdate);
        RunFramePhase(FramePhase::Tasks);
        RunFramePhase(FramePhase::Tweens);
        RunFramePhase(FramePhase::Animation);
        graph.RunLateUpdates();
        RunFramePhase(FramePhase::Camera);
        graph.RunAfterCamera();
        RunFramePhase(FramePhase::Effects);
        RunFramePhase(FramePhase::Labels);
        RunFramePhase(FramePhase::Layout);
        if (!options.headless)
            DrawFrame();
        graph.EndFrame();
    });
}

void Runtime::RunFixedSteps()
{
    while (fixedTime + Time::FixedDelta <= Time::PreciseNow(Clock::Scaled)) {
        fixedTime += Time::FixedDelta;
        SceneGraph::Instance().RunFixedUpdates();
        RunFramePhase(FramePhase::FixedStep);
    }
}

void Runtime::SetFocused(bool focused)
{
    if (std::exchange(hasFocus, focused) == focused)
        return;
    RunAsOneFrame([focused] {
        SceneGraph::Instance().BroadcastPause(!focused);
        // No frame runs while the focus is away, and the still picture shows what the pause callbacks changed.
        RunFramePhase(FramePhase::Layout);
    });
    if (!focused) {
        Inputs::ReleaseAll();
        RaiseSuspend();
    }
}

void Runtime::DrawFrame()
{
    if (!window)
        window = std::make_unique<Window>(options.title, Screen::Size(), Window::Kind::OffScreen);
    window->BeginDrawing();
    RunFramePhase(FramePhase::BeforeDraw);
    RunFramePhase(FramePhase::DrawWorld);
    RunFramePhase(FramePhase::DrawOverlay);
}

void Runtime::Draw()
{
    DrawFrame();
    window->FinishDrawing();
}

void Runtime::SaveScreenshot(const std::filesystem::path& file)
{
    DrawFrame();
    window->SavePng(file);
}

} // namespace Engine
