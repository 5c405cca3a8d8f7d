/*
 * Drives HUD windows by simulated taps and simulated time, then checks texts, visibility and the
 * player's state. The focus tests share a fixture that launches the arena and holds one window and
 * one target; the other tests launch the level they need themselves. Time moves only through
 * RunFor and Step, so a check placed right after a tap demands an effect that comes at once.
 * Several tests open the same window twice, to catch views or callbacks left over from the first
 * time.
 */
#include "HudTest.h"
#include "content/economy/BuildingContent.h"
#include "engine/scene/Scenes.h"
#include "foundation/ui/SimWindowsController.h"
#include "ui/hud/intro/IntroWindow.h"
#include "ui/hud/inventory/PlayerPreviewController.h"
#include "ui/hud/windows/FocusCameraWindow.h"
#include "ui/hud/windows/HouseUI.h"
#include "ui/screens/upgrades/UpgradeRow.h"

namespace Vardello::UI {
namespace {

class FocusWindowTest : public HudTest {
protected:
    void SetUp() override
    {
        LaunchArena();
        window = Service<FocusCameraWindow>::Get();
        target = SceneObject::Create("Target");
        target->SetPosition({10, 0, 10});
    }

    // The two numbers add up to the 0.5 seconds that the tests let pass after a call.
    void Focus(std::string_view infoKey = {}) { window->FocusOn(target, 0.2f, 0.3f, infoKey); }

    // Writes the result only when the awaited task ends, so an empty optional means that no answer
    // has come yet. The optional must outlive the task.
    static Task<> Store(Task<bool> task, std::optional<bool>* result) { *result = co_await task; }

    Ref<FocusCameraWindow> window;
    Ref<SceneObject> target;
};

TEST_F(FocusWindowTest, FocusingAgainOnTheWayBackStillEndsOnceAndFreesThePlayer)
{
    Service<SimWindowsController>::Require().HideAll();
    Focus("HUD_HERO");
    // One waiter spans both focuses: it must still run after the second has replaced the first,
    // and end only when the second is over.
    const TaskHandle waiter = StartTask(scope, window->WaitForFocusCompleteAsync());
    EXPECT_FALSE(window->IsOpen());
    RunFor(0.5f);
    EXPECT_EQ(ui.TextOf("FocusCameraWindow/Info"), "Hero");

    ui.Tap("Continue");
    // No time passes after the tap, so this focus begins while the first is still on its way back.
    // Its key has no text, and Info must then hide instead of keeping "Hero".
    Focus("NO_SUCH_KEY");
    RunFor(0.5f);
    EXPECT_TRUE(Player().IsUntargetable());
    EXPECT_TRUE(waiter.IsRunning());
    EXPECT_FALSE(ui.IsVisible("HudWindow") || ui.IsVisible("FocusCameraWindow/Info"));

    ui.Tap("Continue");
    RunFor(0.5f);
    EXPECT_FALSE(Player().IsUntargetable() || Player().IsMovementBlocked() || waiter.IsRunning());
    EXPECT_TRUE(ui.IsVisible("HudWindow"));
}

TEST_F(FocusWindowTest, ContinueSurvivesASecondFocusAndAnswersAWaiterInsteadOfClosing)
{
    Focus();
    RunFor(0.5f);
    Service<SimWindowsController>::Require().HideAll();
    Focus();
    RunFor(0.5f);
    std::optional<bool> pressed;
    StartTask(scope, Store(window->WaitForContinueAsync(), &pressed));
    // With a waiter pending, the tap answers it and the window stays open. In the test above
    // nobody awaits Continue, and the same tap ends the focus.
    ui.Tap("Continue");
    EXPECT_EQ(pressed, true);
    EXPECT_TRUE(window->IsOpen());

    // The optional still holds true from the first answer, so the false below can only come from
    // this second waiter.
    StartTask(scope, Store(window->WaitForContinueAsync(), &pressed));
    window->Close();
    Step();
    EXPECT_EQ(pressed, false);
}

using PlayWindowTest = HudTest;

TEST_F(PlayWindowTest, TheInventoryFollowsThePlayerAndLeavesNothingBehind)
{
    LaunchArena();
    const SceneObject& previewSet = *Service<PlayerPreviewController>::Require().previewRoot;
    ui.Tap("Menu/Hero");
    ui.Tap("InventoryWindow/Close");
    EXPECT_FALSE(previewSet.IsActiveInHierarchy());
    ui.Tap("Menu/Hero");
    EXPECT_TRUE(previewSet.IsActiveInHierarchy());
    // This is the second opening: if views of the first one stayed, the counts would be 8, 8 and
    // 4.
    EXPECT_EQ(ui.FindAll("InventoryWindow/StatsItemView").size(), 4u);
    EXPECT_EQ(ui.FindAll("InventoryWindow/StatsInfoItemView").size(), 4u);
    EXPECT_EQ(ui.FindAll("InventoryWindow/HeaderCurrencyView").size(), 2u);

    const std::string health = ui.TextOf("Health/Amount");
    // No Step follows the change, so the open window must refresh its text as soon as the stat
    // changes.
    Player().stats.hp.AddExp(50);
    EXPECT_NE(ui.TextOf("Health/Amount"), health);

    const std::string power = ui.TextOf("Power/Amount");
    Combat::RuntimeCombo& combo = EquipSlowCombo(1);
    EXPECT_NE(ui.TextOf("Power/Amount"), power);

    EXPECT_FALSE(ui.IsVisible("Combos/NotifyDot"));
    // The 9 shown below also requires that the player had no gems before and that the upgrade cost
    // contains none.
    Player().wallet->Add(combo.UpgradeCost() + Cost::Single("GEMS", 9));
    EXPECT_TRUE(ui.IsVisible("Combos/NotifyDot"));
    EXPECT_EQ(ui.TextOf("Gems/Amount"), "9");
}

TEST_F(PlayWindowTest, TheExchangerSellsAtARisingPriceWhileThereIsRoomForEnergy)
{
    LaunchArena([](SceneObject& level) {
        Content::AddBuilding(level, Asset(R"({"kind": "EnergyExchanger", "position": [0, 0, 1.6], "yaw": 180})"));
    });
    Player().wallet->Add("GOLD", 10000);
    // At 100 there is no room for energy, so the first purchase must leave the 10000 gold
    // untouched.
    Player().SetEnergy(100);
    RunFor(0.3f);
    ui.Tap("Interaction/Button");
    const std::string firstPrice = ui.TextOf("Exchange/Price");
    ui.Tap("Exchange");
    EXPECT_EQ(Player().wallet->Get("GOLD"), 10000);

    Player().SetEnergy(0);
    Step();
    ui.Tap("Exchange");
    EXPECT_GT(Player().Energy(), 0);
    EXPECT_NE(ui.TextOf("Exchange/Price"), firstPrice);
    ui.Tap("EnergyExchangerWindow/Close");
    EXPECT_FALSE(ui.IsVisible("Exchange"));
}

TEST_F(PlayWindowTest, EachHouseRowBuysTheUpgradeThatItNames)
{
    Launch("workshop");
    Player().wallet->Add("GOLD", 1000);
    House& house = *Scenes::FindFirst<House>();
    house.OpenUI();
    // Opening the house twice must still give four rows, not eight.
    house.OpenUI();
    Step();
    ASSERT_EQ(ui.FindAll("UpgradeRow").size(), 4u);

    for (const auto& [title, upgradable] :
         {std::pair{"Energy Regen", house.energyRegen}, std::pair{"Energy Capacity", house.energyCapacity}}) {
        // The rows are fetched anew on each pass and matched by title, so the test does not depend
        // on their order or on pointers from before a purchase.
        const std::vector<SceneObject*> rows = ui.FindAll("UpgradeRow");
        const auto row = std::ranges::find(rows, std::string(title), [](SceneObject* object) {
            return object->Get<UpgradeRow>().nameText->GetText();
        });
        ASSERT_NE(row, rows.end());
        ui.Tap((*row)->Get<UpgradeRow>().upgradeButton->Object());
        Step();
        EXPECT_EQ(upgradable->Level(), 1) << title;
    }
    EXPECT_EQ(ui.FindAll("UpgradeRow")[1]->Get<UpgradeRow>().levelText->GetText(), "Lvl 1");
}

TEST_F(PlayWindowTest, TheComicIgnoresTapsForThreeSeconds)
{
    Launch("workshop");
    ui.Tap("Exhibits");
    ui.Tap("Intro comic");
    // The tap at 2.5 seconds must be lost. After 0.6 more, 3.1 in all, the hint shows and the next
    // tap closes the comic.
    RunFor(2.5f);
    ui.Tap("Comic");
    RunFor(0.6f);
    EXPECT_TRUE(ui.Shows("Tap to continue"));
    ui.Tap("Comic");
    RunFor(0.3f);
    EXPECT_FALSE(ui.IsVisible("Comic"));
}

TEST_F(PlayWindowTest, TheIntroReportsItsEndOnceHoweverItComes)
{
    Launch("workshop");
    auto& intro = Service<IntroWindow>::Require();
    int ends = 0;
    const auto open = [&] { intro.Open([&] { ++ends; }); };

    open();
    ui.Tap("Skip");
    // Skip has already reported the end, so closing afterwards must not call the callback again.
    intro.Close();
    EXPECT_EQ(ends, 1);

    // Short frames let the video run out by itself within the 0.5 seconds below, without a tap.
    for (VideoFrame& frame : intro.videoPlayer->frames)
        frame.seconds = 0.1f;
    open();
    RunFor(0.5f);
    EXPECT_EQ(ends, 2);

    // With no frames the end must be reported inside Open itself, as no time passes before the
    // check, and the window must not stay open.
    intro.videoPlayer->frames.clear();
    open();
    EXPECT_EQ(ends, 3);
    EXPECT_FALSE(intro.IsOpen());
}

} // namespace
} // namespace Vardello::UI
