/*
 * Runs the game as a separate process with real command lines and judges it by its exit code, its
 * output and the files it leaves. Two tests launch the arena inside the test process instead, to
 * reach exceptions and scene objects. Before a signal is sent, the tests poll for a sign that the
 * game has got far enough, since a fixed wait would depend on the machine's speed.
 */
#include "engine/platform/Files.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"
#include "support/Program.h"
#include "support/game/GameTest.h"

#include <csignal>
#include <thread>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using Testing::Program;

// Both paths come from the base fixture's options, which are ready because a base is constructed
// before the members.
struct Launching : Testing::EngineTest {
    std::string InFolder(std::string_view name) const { return options.dataFolder / name; }

    const std::string data = InFolder("data");
    const std::string log = InFolder("log");
};

TEST_F(Launching, AHeadlessRunEndsCleanlyAndLeavesItsScreenshot)
{
    Program game({"--headless", "--seconds", "1", "--data-dir", data, "--screenshot", InFolder("last.png")}, log);
    EXPECT_EQ(game.Wait(), 0) << game.Output();
    EXPECT_THAT(game.Output(), Not(HasSubstr("error: ")));
    // A missing screenshot reads as empty text and fails here; the four bytes are the start of
    // every PNG file's signature.
    EXPECT_TRUE(Engine::Files::Read(InFolder("last.png")).value_or("").starts_with("\x89PNG"));
}

TEST_F(Launching, BadInputGivesOneClearLineAndTouchesNoSave)
{
    // The first file breaks off before its value and cannot be parsed; the second is valid JSON
    // with a number for the address.
    Engine::Files::Replace(InFolder("malformed.json"), "{\"backendUrl\": ");
    Engine::Files::Replace(InFolder("wrong.json"), "{\"backendUrl\": 5}");
    // Each case pairs its arguments with a text that the complaint must contain. The larger seed
    // is 2 to the power of 64, one more than an unsigned 64-bit integer holds. The case without a
    // bad argument needs a machine or environment with no display, and the folder below wrong.json
    // cannot be made because a file stands in its path.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"--data-dir", data, "--fullscreen"}, "--fullscreen"},
        {{"--data-dir", data, "--scene", "moon"}, "moon"},
        {{"--data-dir", data, "--size", "540"}, "expected WxH"},
        {{"--data-dir", data, "--size", "99999x99999"}, "99999x99999 is too large; a side is at most 8192"},
        {{"--data-dir", data, "--size", "540x99999999999999999999"}, "too large"},
        {{"--data-dir", data, "--seconds", "soon"}, "--seconds"},
        {{"--data-dir", data, "--seed", "-1"}, "--seed"},
        {{"--data-dir", data, "--seed", "18446744073709551616"}, "--seed"},
        {{"--data-dir", data, "--settings", InFolder("malformed.json")}, "malformed.json"},
        {{"--data-dir", data, "--settings", InFolder("wrong.json")}, "wrong.json: backendUrl"},
        {{"--data-dir", data},
         "no display to open a window on; --headless runs without one, and playing needs a graphical session"},
        {{"--headless", "--data-dir", InFolder("wrong.json/below")}, "cannot make the data folder"},
        {{"--headless", "--data-dir", options.dataFolder}, "another copy"},
    };
    for (const auto& [arguments, complaint] : cases) {
        Program game(arguments, log);
        EXPECT_EQ(game.Wait(), 1) << complaint;
        EXPECT_THAT(game.Output(), HasSubstr(complaint));
        // One newline means a single finished line, with neither a second message nor a trace
        // after it.
        EXPECT_EQ(std::ranges::count(game.Output(), '\n'), 1) << game.Output();
    }
    // The runs that were given this folder share it, so one look after the loop covers them all.
    EXPECT_FALSE(std::filesystem::exists(data + "/save.json"));
}

// The playtime counter writes a line every second and the older save one at every save: the terminal shows them, and
// the other routine lines, only when asked.
TEST_F(Launching, EitherGamePrintsItsRoutineLinesOnlyWithVerbose)
{
    for (const std::string scene : {"main", "legacy"}) {
        // The quiet run comes first, and the verbose one goes on in the same scene's folder.
        for (const bool verbose : {false, true}) {
            SCOPED_TRACE(scene + (verbose ? " verbose" : ""));
            std::vector<std::string> arguments{"--headless", "--scene",    scene,          "--seconds",
                                               "3",          "--data-dir", InFolder(scene)};
            if (verbose)
                arguments.push_back("--verbose");
            Program game(arguments, log);
            ASSERT_EQ(game.Wait(), 0) << game.Output();
            // Comparing with the flag checks both directions: the line must appear when asked for
            // and must be absent otherwise.
            EXPECT_EQ(game.TimesPrinted("[Analytics] playtime_seconds") > 0, verbose) << game.Output();
            if (scene == "legacy") {
                EXPECT_EQ(game.TimesPrinted("Save UserData in") > 0, verbose) << game.Output();
            }
            if (!verbose) {
                EXPECT_EQ(game.Output(), "");
            }
        }
    }
}

using StartingUp = Testing::GameTest;

TEST_F(StartingUp, AMistakeInTheLevelEndsTheStartBeforeTheSaveIsTouched)
{
    // The callback fails while the arena is being launched. Quitting afterwards must not write a
    // save of the half-started game either.
    EXPECT_THROW(LaunchArena([](Engine::SceneObject&) { Asset("{}").Fail("a mistake"); }), Engine::AssetError);
    Quit();
    EXPECT_FALSE(std::filesystem::exists(options.dataFolder / "save.json"));
}

TEST_F(StartingUp, TheGameSceneCanReplaceItself)
{
    LaunchArena();
    // The new scene has the same name, so the name cannot tell them apart; this reference turns
    // false once the old scene is destroyed.
    const Engine::Ref<Engine::SceneObject> oldScene = Engine::Scenes::FindByName("arena");
    // The task belongs to the very scene that it replaces.
    Engine::StartTask(*oldScene, Engine::Scenes::LoadAfterFrame("arena"));
    Step(10);
    EXPECT_FALSE(oldScene);
    EXPECT_NE(Engine::Scenes::FindByName("arena"), nullptr);
}

TEST_F(Launching, ATerminationSignalIsAnOrdinaryQuit)
{
    Program game({"--headless", "--data-dir", data}, log);
    // Waits up to 30 seconds for the file that shows the game to be running. No duration is
    // passed, so the signal is what has to end the run.
    for (int tries = 0; tries < 3000 && !std::filesystem::exists(data + "/headless-clock"); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.Output();
}

TEST_F(Launching, TheOlderGamesBotPlaysUntilItsSecondsAreOverOrATerminationSignal)
{
    const auto botWith = [this](std::vector<std::string> more) {
        more.insert(more.begin(), {"--headless", "--verbose", "--scene", "legacy-autoplay", "--data-dir", data});
        return more;
    };
    // A failed ASSERT leaves just this lambda, and the test goes on after the call.
    const auto playedAndQuit = [](const Program& game) {
        const std::string output = game.Output();
        EXPECT_THAT(output, Not(HasSubstr("error: ")));
        // The bot gives the loop back, and the quit saves once more.
        const std::size_t over = output.find("[LegacyBot] The run is over");
        ASSERT_NE(over, std::string::npos) << output;
        // The search starts at the bot's last line, because saves made during play would satisfy
        // it otherwise.
        EXPECT_NE(output.find("Save UserData in", over), std::string::npos);
    };
    Program timed(botWith({"--seconds", "30"}), log);
    EXPECT_EQ(timed.Wait(), 0) << timed.Output();
    playedAndQuit(timed);

    // It takes up the game where the last run left it, and is stopped in the middle of play, a few saves in.
    Program signalled(botWith({}), log);
    // Five printed saves put the signal in the middle of play; after 30 seconds it is sent
    // regardless, and the checks below decide.
    for (int tries = 0; tries < 3000 && signalled.TimesPrinted("Save UserData in") < 5; ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    signalled.Signal(SIGTERM);
    EXPECT_EQ(signalled.Wait(), 0) << signalled.Output();
    playedAndQuit(signalled);
}

} // namespace
