#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "foundation/services/LegacyService.h"
#include "legacy/models/items/ItemsModel.h"
#include "legacy/models/quests/QuestsModel.h"
#include "legacy/ui/inventory/InventoryWindow.h"
#include "legacy/ui/quests/QuestsWindow.h"
#include "support/game/GameTest.h"

namespace Vardello::Content {
namespace {

namespace Scripts = ::Content::Scripts;

/// The older HUD's windows, opened by touch.
class LegacyHudScreensTest : public Testing::GameTest {
protected:
    /// A tall phone, a tablet and a wide desktop window.
    static constexpr Vec2i Screens[] = {{540, 1260}, {960, 1280}, {1920, 1080}};

    /// On a screen of that size, taps the HUD's button and lets its window open.
    void OpenAt(Vec2i size, std::string_view button)
    {
        Screen::SetSize(size);
        RunFor(0.2f);
        ui.Tap(button);
        RunFor(0.3f);
    }
    /// Drags the list up until the element is within reach, as a player would look for it.
    bool DragIntoReach(std::string_view list, const SceneObject& element)
    {
        for (int drag = 0; drag < 6 && !ui.CanReach(element); ++drag)
            ui.Drag(list, {0, 500});
        return ui.CanReach(element);
    }
};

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

// The story's quests are more than the log's list shows at once: they scroll within it, so that the last can be
// reached on any screen, and none spills over the quest's details or out of the sheet.
TEST_F(LegacyHudScreensTest, EveryQuestInTheLogCanBeScrolledToAndChosenOnEveryScreen)
{
    Launch("legacy");
    RunFor(0.5f);
    auto& quests = Scripts::Utils::Service<Scripts::DataModels::QuestsModel>::Require();
    for (const auto& quest : quests.All())
        quest->StartQuest();
    for (Vec2i size : Screens) {
        OpenAt(size, "LegacyMainWindow/Quests");
        const auto* log = Scenes::FindFirst<Scripts::UI::New::Quests::QuestsWindow>();
        ASSERT_TRUE(log);
        ASSERT_EQ(log->QuestRows().size(), quests.All().size());
        SceneObject& last = log->QuestRows().back()->click->Object();
        const Rect well = ui.Get("LegacyQuestsWindow/QuestsWell").Get<RectTransform>().ScreenRect();
        for (const auto& row : log->QuestRows())
            if (ui.CanReach(row->click->Object())) {
                EXPECT_TRUE(well.Contains(row->click->Rt().ScreenRect().Center())) << row->questName->GetText();
            }
        ASSERT_TRUE(DragIntoReach("LegacyQuestsWindow/Quests", last)) << size.x << "x" << size.y;
        ui.Tap(last);
        RunFor(0.3f);
        EXPECT_TRUE(log->QuestRows().back()->Data()->SelectedToPreview.Value());
        EXPECT_EQ(ui.TextOf("LegacyQuestsWindow/QuestName"), log->QuestRows().back()->questName->GetText());
        Screenshot(fmt::format("legacy_quest_log_{}x{}", size.x, size.y));
        ui.Tap("LegacyQuestsWindow/Close");
        RunFor(0.3f);
    }
}

// A full bag is more than the inventory's grid shows at once, least of all in a wide window: it scrolls within its
// well, so that the last item can be reached and opened, and no row spills over the sheet's edge.
TEST_F(LegacyHudScreensTest, EveryItemInAFullBagCanBeScrolledToAndOpenedOnEveryScreen)
{
    Launch("legacy");
    RunFor(0.5f);
    auto& items = Scripts::Utils::Service<Scripts::DataModels::ItemsModel>::Require();
    for (int copy = 0; copy < 3; ++copy)
        for (const auto& entry : items.GetConfig().Entries())
            items.CreateChild(fmt::format("bag-{}-{}", copy, entry.key), entry.key);
    for (Vec2i size : Screens) {
        OpenAt(size, "LegacyMainWindow/Inventory");
        const auto* bag = Scenes::FindFirst<Scripts::UI::New::Inventory::InventoryWindow>();
        ASSERT_TRUE(bag && !bag->ItemViews().empty());
        const Rect well = ui.Get("LegacyInventoryWindow/ItemsWell").Get<RectTransform>().ScreenRect();
        for (const auto& item : bag->ItemViews())
            if (ui.CanReach(item->Object())) {
                EXPECT_TRUE(well.Contains(item->Rt().ScreenRect().Center())) << size.x << "x" << size.y;
            }
        // The grid's last tile, at the bottom of the bag.
        SceneObject* last = nullptr;
        for (SceneObject* tile : bag->itemsContent->Object().Children())
            if (tile->IsActiveSelf())
                last = tile;
        ASSERT_TRUE(last);
        EXPECT_FALSE(ui.CanReach(*last)) << "a full bag is longer than the sheet";
        ASSERT_TRUE(DragIntoReach("LegacyInventoryWindow/ItemsList", *last)) << size.x << "x" << size.y;
        ui.Tap(*last);
        RunFor(0.3f);
        EXPECT_TRUE(ui.IsVisible("LegacyItemInfoWindow/Name"));
        Screenshot(fmt::format("legacy_inventory_{}x{}", size.x, size.y));
        ui.Tap("LegacyItemInfoWindow/Close");
        RunFor(0.3f);
        ui.Tap("LegacyInventoryWindow/Close");
        RunFor(0.3f);
    }
}

/// The health that the inventory shows is the one that the Stats sheet shows, with the bonus of an item put on while
/// the inventory stays open.
TEST_F(LegacyHudScreensTest, TheInventorysHealthFollowsAnItemPutOnAndAgreesWithTheStatsSheet)
{
    Launch("legacy");
    RunFor(0.5f);
    // As a drop brings it.
    Scripts::Utils::Service<Scripts::DataModels::ItemsModel>::Require().CreateChild("found-helmet",
                                                                                    "item_street_helmet");
    const auto sheetsHealth = [&] {
        ui.Tap("LegacyMainWindow/Stats");
        RunFor(0.3f);
        std::string text;
        const auto names = ui.FindAll("LegacyUnitStatsWindow/LegacyUnitStatView/Name");
        const auto values = ui.FindAll("LegacyUnitStatsWindow/LegacyUnitStatView/Value");
        for (std::size_t row = 0; row < names.size() && row < values.size(); ++row)
            if (names[row]->Find<Engine::Text>()->GetText() == "Health")
                text = values[row]->Find<Engine::Text>()->GetText();
        ui.Tap("LegacyUnitStatsWindow/Close");
        RunFor(0.3f);
        return text;
    };
    const std::string before = sheetsHealth();

    ui.Tap("LegacyMainWindow/Inventory");
    RunFor(0.3f);
    EXPECT_EQ(ui.TextOf("LegacyInventoryWindow/Health") + " ", before);
    ui.Tap("LegacyInventoryWindow/LegacyItemView");
    RunFor(0.3f);
    ui.Tap("LegacyItemInfoWindow/Equip");
    RunFor(0.3f);
    const std::string shown = ui.TextOf("LegacyInventoryWindow/Health");
    ui.Tap("LegacyInventoryWindow/Close");
    RunFor(0.3f);
    const std::string after = sheetsHealth();
    EXPECT_NE(after, before) << "the helmet adds health";
    EXPECT_EQ(shown + " ", after);
}

} // namespace
} // namespace Vardello::Content
