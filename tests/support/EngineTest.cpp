/*
 * Runs the engine for a test on a temporary data folder and turns unexpected logged errors into
 * test failures. The constructor fills the options, listens to the log and boots; the frame
 * helpers then advance the runtime while messages and errors gather what is logged. Both lists
 * outlast Quit and Restart, so the check in the destructor covers every run of the test.
 */
#include "support/EngineTest.h"

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"

#include <algorithm>
#include <cstdlib>

namespace Testing {

using namespace Engine;

namespace {

std::filesystem::path MakeTemporaryFolder()
{
    // In memory where possible: the game rewrites its save far more often than a disk likes.
    const std::filesystem::path base =
        std::filesystem::exists("/dev/shm") ? "/dev/shm" : std::filesystem::temp_directory_path();
    // mkdtemp fills in the X's in place, so it needs a writable string, which holds the real path
    // afterwards.
    std::string name = base / "vardello-test-XXXXXX";
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot make " + name);
    return name;
}

bool AnyContains(const std::vector<std::string>& lines, std::string_view text)
{
    return std::ranges::any_of(lines, [text](const std::string& line) { return line.find(text) != line.npos; });
}

} // namespace

EngineTest::EngineTest()
{
    options.dataFolder = MakeTemporaryFolder();
    options.settings = Assets::Load("settings.json").Raw();
    options.headless = true;
    options.seed = 1;

    Log::SetPrintLevel(std::getenv("VARDELLO_TEST_LOG") ? Log::Level::Info : Log::Level::Warning);
    // Subscribed before Boot, so that errors of the start itself are gathered. The subscription
    // belongs to listener and not to scope, which Quit resets, and so it survives a Restart.
    Log::OnMessage().Subscribe(listener, [this](Log::Level level, std::string_view message) {
        messages.emplace_back(message);
        if (level == Log::Level::Error)
            errors.emplace_back(message);
    });
    Boot();
}

EngineTest::~EngineTest()
{
    // Quitting comes first, so that errors logged during the shutdown are still checked and the
    // run is over before its folder is removed.
    Quit();
    CheckErrors();
    // With an error code, a failed removal is ignored instead of throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(options.dataFolder, ignored);
}

void EngineTest::Step(int frames)
{
    for (int frame = 0; frame < frames; ++frame)
        runtime->Step();
}

void EngineTest::RunFor(float seconds)
{
    Step(RoundToInt(seconds / Runtime::FrameSeconds));
}

bool EngineTest::RunUntil(const std::function<bool()>& condition, float seconds)
{
    // The condition is tested before the first frame and after each one: 10 seconds at 1/60 s
    // allow 600 frames and 601 tests, and 0 seconds one test without a frame.
    for (int frames = RoundToInt(seconds / Runtime::FrameSeconds); !condition(); --frames) {
        if (frames <= 0)
            return false;
        Step();
    }
    return true;
}

void EngineTest::Quit()
{
    // The test's own subscriptions, tasks and tweens end while the runtime they were made in still
    // exists.
    scope.Reset();
    runtime.reset();
}

void EngineTest::Boot()
{
    runtime = std::make_unique<Runtime>(options);
}

void EngineTest::Restart()
{
    Quit();
    Boot();
}

void EngineTest::ExpectError(std::string text)
{
    expectedErrors.push_back(std::move(text));
}

void EngineTest::AllowError(std::string text)
{
    allowedErrors.push_back(std::move(text));
}

bool EngineTest::WasLogged(std::string_view text) const
{
    return CountLogged(text) > 0;
}

int EngineTest::CountLogged(std::string_view text) const
{
    return static_cast<int>(std::ranges::count_if(
        messages, [text](const std::string& message) { return message.find(text) != message.npos; }));
}

std::filesystem::path EngineTest::Screenshot(std::string_view name)
{
    const auto file = Assets::Folder().parent_path() / "screenshots" / (std::string(name) + ".png");
    runtime->SaveScreenshot(file);
    return file;
}

void EngineTest::CheckErrors()
{
    // All expected texts are looked for before any error is erased, so one logged error may
    // satisfy several of them.
    for (const std::string& expected : expectedErrors)
        EXPECT_TRUE(AnyContains(errors, expected)) << "No logged error contains: " << expected;
    for (const auto* excused : {&expectedErrors, &allowedErrors})
        for (const std::string& expected : *excused)
            std::erase_if(errors, [&](const std::string& error) { return error.find(expected) != error.npos; });
    if (!errors.empty())
        ADD_FAILURE() << errors.size() << " unexpected errors were logged, the first being: " << errors.front();
}

} // namespace Testing
