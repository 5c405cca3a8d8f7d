#pragma once

#include "engine/core/Tracked.h"
#include "engine/platform/Runtime.h"
#include "engine/ui/UiDriver.h"

#include <gmock/gmock.h>

#include <functional>
#include <string>
#include <vector>

namespace Testing {

/// A headless, seeded run of the engine with an empty scene, on a data folder of its own.
/// The test fails on any logged error that it did not expect.
class EngineTest : public ::testing::Test {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Runs frames of 1/60 s.
    void Step(int frames = 1);
    void RunFor(float seconds);
    /// Runs until the condition holds; false if it still does not after so many unscaled seconds.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, float seconds = 10);

    /// Quits as the program does. Files in the data folder can be changed before the next Boot.
    void Quit();
    /// Starts a run with an empty scene on the same data folder, from the options as they are now.
    void Boot();
    /// Quit, then Boot.
    void Restart();

    /// At least one error containing this text must be logged before the test ends; such errors do not fail it.
    void ExpectError(std::string text);
    /// Errors containing this text do not fail the test, and none need be logged: for what a seeded choice may meet.
    void AllowError(std::string text);
    /// Whether a message of any level containing this text has been logged.
    bool WasLogged(std::string_view text) const;
    /// How many messages of any level containing this text have been logged.
    int CountLogged(std::string_view text) const;
    /// Draws the frame through a real GL context, to <name>.png in the build's screenshots folder. Returns the file.
    std::filesystem::path Screenshot(std::string_view name);

    Engine::RuntimeOptions options;
    std::unique_ptr<Engine::Runtime> runtime;
    /// Finds, reads and touches what is on the screen.
    Engine::UiDriver ui{[this] { runtime->Step(); }};
    /// An owner for the test's own subscriptions, tasks and tweens.
    Engine::Scope scope;

private:
    void CheckErrors();

    std::vector<std::string> messages;
    std::vector<std::string> errors;
    std::vector<std::string> expectedErrors;
    std::vector<std::string> allowedErrors;
    Engine::Scope listener;
};

} // namespace Testing
