#pragma once

#include "engine/core/Json.h"
#include "engine/core/Math.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class DataFolderLock;
class FramePacer;
class HeadlessClock;
class Window;

/// How a run is set up.
struct RuntimeOptions {
    std::string title;
    std::filesystem::path dataFolder;
    Json settings = Json::Object{};
    /// The default is a portrait window that fits the display, or 540 x 960 when headless.
    std::optional<Vec2i> size;
    bool headless = false;
    /// The default differs from run to run.
    std::optional<std::uint64_t> seed;
};

/// What a run starts with: hooks in three phases around the loading of its first scene.
struct StartUp {
    using Hook = std::function<void()>;

    /// An error in this phase ends the start; one in a later hook is logged.
    std::vector<Hook> earliest;
    std::vector<Hook> beforeScene;
    /// A name that an earlier hook has registered.
    std::string scene;
    std::vector<Hook> afterScene;
};

/// One run of the engine, from start to quit; only one exists at a time. Its end runs the quit callbacks, destroys the
/// scene and resets every Global, after which another run can start in the same process.
class Runtime {
public:
    /// The length of a headless frame.
    static constexpr double FrameSeconds = 1.0 / 60;

    /// From now on SIGINT and SIGTERM end Run as closing the window does.
    static void QuitOnSignals();

    /// Throws, with one clear line, when the data folder is unwritable or in use, or there is no display.
    explicit Runtime(RuntimeOptions options);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// Runs the hooks and loads the first scene.
    void Start(const StartUp& startUp);
    /// Runs frames until a quit is asked for, or so many unscaled seconds have passed.
    void Run(std::optional<double> seconds);
    /// The next frame of Run, paced and fed by the window's events when there is one, for a caller that drives the
    /// loop itself. False, having run nothing, once Run would have ended.
    bool RunFrame(std::optional<double> seconds);
    /// Runs one frame of the given unscaled length.
    void Step(double seconds = FrameSeconds);
    /// Losing focus releases held input and runs the pause callbacks, laying out at once what they changed on the
    /// screen, since no frame runs until the focus is back.
    void SetFocused(bool focused);
    /// Draws the scene as it stands and waits for the picture; a headless run gets an off-screen surface for it.
    void Draw();
    /// Draws, and writes the picture as a PNG.
    void SaveScreenshot(const std::filesystem::path& file);

private:
    void RunFixedSteps();
    void DrawFrame();

    RuntimeOptions options;
    std::unique_ptr<DataFolderLock> lock;
    std::unique_ptr<HeadlessClock> headlessClock;
    std::unique_ptr<Window> window;
    std::unique_ptr<FramePacer> pacer;
    double fixedTime = 0;
    bool hasFocus = true;
    bool hasShownAFrame = false;
};

} // namespace Engine
