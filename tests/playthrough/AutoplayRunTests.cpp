#include "devtools/autoplay/AutoplayController.h"
#include "engine/platform/Files.h"
#include "playthrough/PileCount.h"
#include "support/game/GameTest.h"

#include <cstdlib>

namespace {

using namespace Vardello;
using AutoplayRun = Testing::GameTest;

TEST_F(AutoplayRun, FromAnEmptyFolderItFightsTrainsUpgradesAndOpensTheSecondZone)
{
    Launch("autoplay");
    RunFor(600);
    Quit();

    for (const char* deed : {"[target]", "[train_done]", "[auto_upgrade]", "[target_boss]"})
        EXPECT_TRUE(WasLogged(std::string("[Autoplay]") + deed)) << deed;
    EXPECT_THAT(ReadSave().Find("mapzone_zone2_open"), ::testing::Pointee(Json(true)));
    const std::filesystem::directory_iterator reports(options.dataFolder / "AutoplayReports");
    EXPECT_THAT(Files::Read(reports->path()).value_or(""), ::testing::StartsWith("# Autoplay Report\n"));
}

/// The autoplay's ten minutes from an empty folder, counted frame by frame on each shape of screen that players use;
/// VARDELLO_PILE_MINUTES=N plays N minutes instead.
class AutoplayPiles : public Testing::GameTest, public ::testing::WithParamInterface<Vec2i> {};

TEST_P(AutoplayPiles, NoTextLiesOnAnotherOrOnABarAndNoLabelUnderTheHudOrOffTheScreen)
{
    options.size = GetParam();
    Launch("autoplay");
    Testing::PileCount piles;
    piles.Watch();
    const char* minutes = std::getenv("VARDELLO_PILE_MINUTES");
    RunFor(minutes ? 60 * std::stod(minutes) : 600);
    EXPECT_TRUE(piles.Total().IsClear()) << piles.Report();
}

INSTANTIATE_TEST_SUITE_P(PlayersScreens, AutoplayPiles,
                         ::testing::Values(Vec2i(720, 1280), Vec2i(960, 1280), Vec2i(1920, 1080)),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

// The first zone is fair: a newcomer who seldom dodges and drinks late is knocked out now and then, not every few
// minutes. VARDELLO_SEED tries another seed.
TEST_F(AutoplayRun, AtANewcomersPaceTheFirstFortyMinutesKnockItOutSeldom)
{
    if (const char* seed = std::getenv("VARDELLO_SEED"))
        options.seed = std::stoull(seed);
    Launch("autoplay");
    auto& bot = Service<Autoplay::AutoplayController>::Require();
    static_cast<Autoplay::AutoplayTuning&>(bot) = Autoplay::NewcomerPace();
    RunFor(40 * 60 / bot.SpeedInForce());
    std::cout << "knock-outs " << bot.totalDeaths << ", kills " << bot.totalKills << "\n";
    EXPECT_GT(bot.totalKills, 100);
    EXPECT_LE(bot.totalDeaths, 3);
}

} // namespace
