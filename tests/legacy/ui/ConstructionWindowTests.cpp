/*
 * Drives the building window by taps and by direct changes to the models, and reads back its
 * texts, locks and order of upgrades. The fixture hands the window to the controller while the
 * scene is inactive and only then wakes it; Open binds the gym and shows the window. The tests
 * then let at least a frame pass after a change before they compare the views. Levels and prices
 * of the test configuration and a wallet of 100 coins decide the expected numbers.
 */
#include "content/legacy/ui/LegacyConstructionsLayout.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "legacy/models/LegacyModelsTest.h"
#include "legacy/models/simple/CurrenciesModel.h"
#include "legacy/ui/SharedModel.h"
#include "legacy/ui/WindowsController.h"
#include "legacy/ui/constructions/ConstructionWindow.h"

namespace Content::Scripts::UI::New::Constructions {
namespace {

using namespace Engine;
using DataModels::ConstructionModel;
using DataModels::UpgradeModel;
using Upgrades::ConstructionUpgradesItemView;

/// The window of the test configuration's gym, whose three upgrades wait for building levels 2, 3 and 4.
class ConstructionWindowTest : public DataModels::Testing::LegacyModelsTest {
protected:
    // The members are built before this body runs, in their declared order, so the scene must stay
    // declared first. It is created inactive so that the controller has its window list before the
    // scene wakes.
    ConstructionWindowTest()
    {
        StartRoot();
        scene.AddChild("Camera", {0, 1, -6}).Add<Engine::Camera>();
        controller.windows = {window};
        scene.SetActive(true);
        Step();
    }

    ConstructionModel& Gym() const { return Model<DataModels::ConstructionsModel>().Get("gym"); }
    UpgradeModel& Upgrade(const std::string& key) const { return Model<DataModels::UpgradesModel>().Get(key); }
    void SetGymLevel(std::int32_t level) const { Gym().Data().Level->SetValue(level); }
    // The data goes in before the window opens, and the 0.3 s give it time to be up before a test
    // taps it. Closing drops the building, so a later opening needs SetData again.
    void Open()
    {
        window.SetData(Helpers::SharedModel(Gym()));
        window.Open();
        RunFor(0.3f);
    }
    // Keeps the window's own order, so one comparison checks order, number and duplicates.
    std::vector<std::string> ShownKeys() const
    {
        std::vector<std::string> keys;
        for (const ConstructionUpgradesItemView* view : window.Views())
            keys.push_back(view->Data()->Key());
        return keys;
    }
    // Throws for a key that is not shown, so a test never goes on with a null view. Closing the
    // window empties Views(), so the reference should not be carried past a close.
    const ConstructionUpgradesItemView& ViewOf(const std::string& key) const
    {
        for (const ConstructionUpgradesItemView* view : window.Views())
            if (view->Data()->Key() == key)
                return *view;
        throw std::logic_error("no view of " + key);
    }

    SceneObject& scene = SceneObject::CreateInactive("Scene");
    Helpers::New::WindowsController& controller = scene.Add<Helpers::New::WindowsController>();
    ConstructionWindow& window = Vardello::Content::Legacy::AddLegacyConstructionWindow(scene);
};

TEST_F(ConstructionWindowTest, TheBuildingsUpgradesComeUnlockedFirstThenByTheLevelTheyNeedAndFollowTheBuilding)
{
    struct Case {
        std::int32_t gymLevel;
        std::int32_t readingRoomLevel;
        std::vector<std::string> order;
    };
    const std::string reading = "home_reading_room_upgrade", evasion = "home_evasion_probability",
                      weight = "home_weight_ugprade";
    Open();
    // The upgrades wait for levels 2 (reading room), 3 (evasion) and 4 (weight). A reading room at
    // level 0 counts as locked even where the gym is past level 2: at gym level 3 evasion leads as
    // the only unlocked one, then reading (2) comes before weight (4). At gym level 4 weight
    // unlocks too and reading drops to the end, until its own level of 1 puts it first.
    for (const Case& c : {Case{1, 1, {reading, evasion, weight}}, Case{3, 0, {evasion, reading, weight}},
                          Case{4, 0, {evasion, weight, reading}}, Case{4, 1, {reading, evasion, weight}}}) {
        SetGymLevel(c.gymLevel);
        Upgrade(reading).Data().Level->SetValue(c.readingRoomLevel);
        Step();
        EXPECT_EQ(ShownKeys(), c.order) << "gym level " << c.gymLevel << ", reading room level " << c.readingRoomLevel;
    }
    EXPECT_EQ(window.Views().size(), 3u) << "only the gym's own upgrades";
}

TEST_F(ConstructionWindowTest, UpgradesShowTheirLockLevelAndPriceAndBuyTheirNextLevelByTouch)
{
    SetGymLevel(3);
    Open();
    const ConstructionUpgradesItemView& reading = ViewOf("home_reading_room_upgrade");
    const ConstructionUpgradesItemView& weight = ViewOf("home_weight_ugprade");
    const ConstructionUpgradesItemView& evasion = ViewOf("home_evasion_probability");
    EXPECT_EQ(reading.upgradeName->GetText(), "Reading Room");
    // The second number is the next level, not the cap: a gym at level 3 allows level 3 here, yet
    // the text says 2.
    EXPECT_EQ(reading.levelText->GetText(), "1 / 2 Level");
    EXPECT_EQ(reading.upgradePrice->GetText(), "20<sprite name=coin>");
    EXPECT_FALSE(reading.lockRoot->IsActiveSelf());
    EXPECT_TRUE(reading.upgradeBtn->IsInteractable());

    EXPECT_TRUE(weight.lockRoot->IsActiveSelf());
    EXPECT_EQ(weight.lockText->GetText(), "Opens at building level 4");
    EXPECT_EQ(weight.levelText->GetText(), "") << "a locked upgrade shows no level";
    EXPECT_FALSE(evasion.upgradeBtn->IsInteractable()) << "250 coins, and the wallet holds 100";

    // The wallet pays 20 of its 100 coins, and the next tap 50 of the remaining 80. The same
    // reference is read after both purchases, so the window has to update this view rather than
    // replace it.
    ui.Tap(reading.upgradeBtn->Object());
    Step();
    EXPECT_EQ(Model<DataModels::CurrenciesModel>().Coin().Amount(), 80);
    EXPECT_EQ(reading.levelText->GetText(), "2 / 3 Level");
    EXPECT_EQ(reading.upgradePrice->GetText(), "50<sprite name=coin>");
    ui.Tap(reading.upgradeBtn->Object());
    Step();
    EXPECT_EQ(Upgrade("home_reading_room_upgrade").Level(), 3);
    EXPECT_EQ(reading.upgradePrice->GetText(), "Max for now")
        << "at the cap that the building's level allows, which its next level raises";
    EXPECT_FALSE(reading.upgradeBtn->IsInteractable());
    // A tap on the barred button is still answered: it brings up a text named Reason beneath the
    // button's object.
    ui.Tap(reading.upgradeBtn->Object());
    RunFor(0.2f);
    const SceneObject* reason = reading.upgradeBtn->Object().FindDescendant("Reason");
    ASSERT_TRUE(reason);
    EXPECT_EQ(reason->Get<Text>().GetText(), "Upgrade the building to go higher");

    for (Vec2i size : {Vec2i(540, 960), Vec2i(1080, 2400)}) {
        Screen::SetSize(size);
        RunFor(0.1f);
        Screenshot(size.x == 540 ? "legacy_construction_540" : "legacy_construction_1080");
    }
}

TEST_F(ConstructionWindowTest, TheBuildingRisesByTouchUntilItsLastLevelAndTheWindowForgetsItWhenClosedByTouch)
{
    SetGymLevel(3);
    Open();
    EXPECT_EQ(ui.TextOf("LegacyConstructionWindow/TitlePlate/Title"), "Gym");
    EXPECT_EQ(ui.TextOf("LegacyConstructionWindow/Building/Level"), "3 / 10 Level");
    EXPECT_EQ(window.upgradePrice->GetText(), "44<sprite name=coin>");
    EXPECT_TRUE(ViewOf("home_weight_ugprade").lockRoot->IsActiveSelf());

    // From level 3 one purchase, 44 of the 100 coins, reaches level 4, the very level that the
    // weight upgrade waits for.
    ui.Tap("LegacyConstructionWindow/Building/Upgrade");
    Step();
    EXPECT_EQ(Gym().Level(), 4);
    EXPECT_EQ(ui.TextOf("LegacyConstructionWindow/Building/Level"), "4 / 10 Level");
    EXPECT_FALSE(ViewOf("home_weight_ugprade").lockRoot->IsActiveSelf()) << "the building's level unlocks it";

    SetGymLevel(10);
    Step();
    EXPECT_FALSE(window.upgradeBtn->IsInteractable());
    EXPECT_EQ(window.upgradePrice->GetText(), "121<sprite name=coin>") << "the price of a level it cannot reach";

    ui.Tap("LegacyConstructionWindow/Close");
    RunFor(0.3f);
    EXPECT_FALSE(ui.IsVisible("LegacyConstructionWindow/Building"));
    EXPECT_TRUE(window.Views().empty());
    EXPECT_EQ(window.Construction(), nullptr);
    EXPECT_EQ(controller.LastClosedWindow, &window);

    // The end of a camera focus brings the last closed window back, which has nothing left to show.
    controller.TryOpenLastClosedWindow();
    // As long a wait as an opening gets, so a window that did come back would be visible by now.
    RunFor(0.3f);
    EXPECT_FALSE(ui.IsVisible("LegacyConstructionWindow/Building"));
}

} // namespace
} // namespace Content::Scripts::UI::New::Constructions
