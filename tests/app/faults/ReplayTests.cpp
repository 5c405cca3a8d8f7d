/*
 * Plays one save twice in separate processes with the same seed and compares the saves they leave.
 * The fixture's own game first makes the save, then quits, and each run starts from a copy of it.
 */
#include "app/faults/FaultTest.h"
#include "engine/platform/Files.h"
#include "support/Program.h"

namespace {

using namespace Vardello;
namespace fs = std::filesystem;

class Replaying : public Testing::FaultTest {};

// Two processes share neither their addresses nor what their memory held before, which one process that plays twice
// cannot show.
TEST_F(Replaying, TwoRunsOfTheProgramWithOneSeedFromOneSaveEndWithTheSameSave)
{
    for (int round = 0; round < rounds && !HasFailure(); ++round) {
        EraseData();
        LaunchPartWay(random.Value());
        Quit();
        const std::string seed = std::to_string(random.NextBits());
        std::vector<Json> saves;
        for (const char* run : {"first", "second"}) {
            // Each run gets a folder and a copy of its own, so the first cannot change what the
            // second starts from.
            const fs::path folder = options.dataFolder / run;
            fs::create_directories(folder);
            fs::copy_file(options.dataFolder / "save.json", folder / "save.json");
            Testing::Program game(
                {"--headless", "--scene", "autoplay", "--data-dir", folder, "--seed", seed, "--seconds", "60"},
                folder / "log");
            // Waiting comes first: the output and the save are complete only once the process has
            // ended.
            ASSERT_EQ(game.Wait(), 0) << game.Output();
            EXPECT_THAT(game.Output(), ::testing::Not(::testing::HasSubstr("error: ")));
            saves.push_back(Json::Parse(Files::Read(folder / "save.json").value()));
        }
        EXPECT_TRUE(AlikeButForClockStamps(saves[0], saves[1])) << "in round " << round << " with seed " << seed;
    }
}

} // namespace
