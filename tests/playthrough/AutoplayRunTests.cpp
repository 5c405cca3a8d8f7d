#include "devtools/autoplay/AutoplayController.h"
#include "engine/platform/Files.h"
#include "support/game/GameTest.h"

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

} // namespace
