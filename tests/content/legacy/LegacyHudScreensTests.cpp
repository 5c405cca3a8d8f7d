#include "engine/platform/Screen.h"
#include "legacy/models/quests/QuestsModel.h"
#include "support/game/GameTest.h"

namespace Vardello::Content {
namespace {

namespace Scripts = ::Content::Scripts;

using LegacyHudScreensTest = Testing::GameTest;

/// A sheet's rows are reached from the HUD by touch, and each close gives the screen back to what opened it.
TEST_F(LegacyHudScreensTest, TheStatsButtonOpensThePlayersSheetAndARowsButtonItsBreakdown)
{
    Launch("legacy");
    RunFor(0.5f);
    for (Vec2i size : {Vec2i(540, 960), Vec2i(1080, 2400)}) {
        Screen::SetSize(size);
        RunFor(0.2f);
        ui.Tap("LegacyMainWindow/Stats");
        RunFor(0.3f);
        const auto rows = ui.FindAll("LegacyUnitStatsWindow/LegacyUnitStatView/Name");
        ASSERT_FALSE(rows.empty()) << "the player has stats in effect";
        const std::string firstStat = ui.TextOf("LegacyUnitStatsWindow/LegacyUnitStatView/Name");
        EXPECT_FALSE(firstStat.empty());
        EXPECT_FALSE(ui.TextOf("LegacyUnitStatsWindow/LegacyUnitStatView/Value").empty());
        Screenshot(size.x == 540 ? "legacy_hud_stats_540" : "legacy_hud_stats_1080");

        ui.Tap("LegacyUnitStatsWindow/LegacyUnitStatView/Details");
        RunFor(0.3f);
        EXPECT_EQ(ui.TextOf("LegacyStatDetailsWindow/TitlePlate/Title"), firstStat);
        EXPECT_TRUE(ui.IsVisible("LegacyStatDetailsWindow/LegacyStatDetailView/Name"));
        EXPECT_FALSE(ui.TextOf("LegacyStatDetailsWindow/LegacyStatDetailView/Value").empty());
        Screenshot(size.x == 540 ? "legacy_hud_stat_details_540" : "legacy_hud_stat_details_1080");

        ui.Tap("LegacyStatDetailsWindow/Close");
        RunFor(0.3f);
        EXPECT_FALSE(ui.IsVisible("LegacyStatDetailsWindow/LegacyStatDetailView"));
        EXPECT_TRUE(ui.IsVisible("LegacyUnitStatsWindow/LegacyUnitStatView")) << "the sheet stays under the breakdown";
        ui.Tap("LegacyUnitStatsWindow/Close");
        RunFor(0.3f);
        EXPECT_FALSE(ui.IsVisible("LegacyUnitStatsWindow/LegacyUnitStatView"));
        EXPECT_TRUE(ui.CanReach(ui.Get("LegacyMainWindow/Stats")));
    }
}

TEST_F(LegacyHudScreensTest, TheQuestLogsShowButtonLooksAtTheStepsTargetUntilTheCloseUpIsDismissed)
{
    Launch("legacy");
    RunFor(0.5f);
    Scripts::Utils::Service<Scripts::DataModels::QuestsModel>::Require().Get("quest_test_kill_punk").StartQuest();
    for (Vec2i size : {Vec2i(540, 960), Vec2i(1080, 2400)}) {
        Screen::SetSize(size);
        RunFor(0.2f);
        ui.Tap("LegacyMainWindow/Quests");
        RunFor(0.3f);
        ASSERT_TRUE(ui.IsVisible("LegacyQuestsWindow/LegacyQuestItemView/Title"));
        ui.Tap("LegacyQuestsWindow/LegacyQuestItemView");
        RunFor(0.3f);
        EXPECT_TRUE(ui.IsVisible("LegacyQuestsWindow/LegacyQuestStepItemView/Title"));
        EXPECT_FALSE(ui.TextOf("LegacyQuestsWindow/QuestName").empty());

        ui.Tap("LegacyQuestsWindow/Locate");
        RunFor(1.2f);
        EXPECT_FALSE(ui.IsVisible("LegacyQuestsWindow/QuestName"));
        EXPECT_FALSE(ui.IsVisible("LegacyMainWindow/Stats")) << "the HUD is out of the way of the close-up";
        EXPECT_TRUE(ui.CanReach(ui.Get("LegacyFocusCameraWindow/Done")));
        Screenshot(size.x == 540 ? "legacy_hud_close_up_540" : "legacy_hud_close_up_1080");

        ui.Tap("LegacyFocusCameraWindow/Done");
        RunFor(1.2f);
        EXPECT_FALSE(ui.IsVisible("LegacyFocusCameraWindow/Done"));
        EXPECT_TRUE(ui.IsVisible("LegacyMainWindow/Stats"));
        EXPECT_TRUE(ui.IsVisible("LegacyQuestsWindow/QuestName")) << "the log comes back with the camera";
        ui.Tap("LegacyQuestsWindow/Close");
        RunFor(0.3f);
        EXPECT_FALSE(ui.IsVisible("LegacyQuestsWindow/QuestName"));
    }
}

} // namespace
} // namespace Vardello::Content
