/*
 * Plays through the buildings that sell things and through the upgrades window, mostly by tapping
 * real buttons and reading the text on screen. Each test launches a scene, gives the player gold,
 * energy or health, and checks both what was paid and what was gained. Relaunch separates what
 * belongs to one run from what is saved, a difference on which several prices and upgrades depend.
 */
#include "EconomyTest.h"
#include "combat/stats/GlobalStats.h"
#include "economy/buildings/EnergyExchanger.h"
#include "economy/buildings/House.h"
#include "economy/upgrades/UpgradesCatalog.h"
#include "foundation/services/TimeService.h"
#include "ui/screens/buildings/BedUI.h"
#include "ui/screens/buildings/GoldMineUI.h"
#include "ui/screens/buildings/VendingMachineUI.h"
#include "ui/screens/upgrades/UpgradeRow.h"
#include "ui/screens/upgrades/UpgradesWindow.h"
#include "ui/screens/upgrades/UpgradesWindowBuilder.h"

namespace Vardello {
namespace {

using testing::ElementsAre;

class BuildingTest : public Testing::EconomyTest {
protected:
    // A frame passes before the tap, so that the window can take in what the test has just changed
    // directly, such as the player's health.
    void Press(Button& button)
    {
        Step();
        ui.Tap(button.Object());
    }
};

TEST_F(BuildingTest, TheBedTradesEnergyForHealthUntilThePlayerWalksAway)
{
    LaunchWithBuilding("Bed");
    EXPECT_FALSE(Interactions().HasInteraction());
    Player().SetEnergy(5);
    WalkUpAndUse();
    auto& window = Service<BedUI>::Require();
    ASSERT_TRUE(window.IsOpen());
    EXPECT_EQ(window.costText->GetText(), "-3 Energy");
    EXPECT_FALSE(window.restButton->IsInteractable());
    // The button is disabled but still answers a tap, here with the reason for the refusal.
    Press(*window.restButton);
    RunFor(0.3f);
    EXPECT_TRUE(ui.Shows("You are already at full health")) << "a refused rest says why";

    // A rest costs 3 energy and restores 10 health: 15 missing become 5, and 5 energy become 2,
    // too little for another.
    Player().SetHp(Player().hpMax.Value() - 15);
    Press(*window.restButton);
    EXPECT_EQ(Player().Hp(), Player().hpMax.Value() - 5);
    EXPECT_EQ(Player().Energy(), 2);
    EXPECT_FALSE(window.restButton->IsInteractable());
    Press(*window.restButton);
    EXPECT_TRUE(RunUntil([this] { return ui.Shows("Not enough energy to rest"); }, 5));

    // Going back to the origin takes the player out of reach, which must close the window without
    // a tap.
    MovePlayerTo({});
    EXPECT_FALSE(window.IsOpen());
    EXPECT_FALSE(Interactions().HasInteraction());
}

TEST_F(BuildingTest, DrinksGetDearerUntilTheNextRun)
{
    LaunchWithBuilding("VendingMachine");
    Wallet().Add("GOLD", 1000);
    Player().SetEnergy(25);
    WalkUpAndUse(1.3f);
    auto& window = Service<VendingMachineUI>::Require();
    // The eight prices add up to 70, which leaves 930 of the 1000 gold. By then the energy is
    // full, and this is what disables the button, not a lack of gold.
    for (const char* price : {"5", "6", "7", "8", "9", "10", "12", "13"}) {
        EXPECT_EQ(window.priceText->GetText(), std::string(price) + " Gold");
        Press(*window.buyButton);
    }
    EXPECT_EQ(Gold(), 930);
    EXPECT_EQ(Player().Energy(), 100);
    EXPECT_FALSE(window.buyButton->IsInteractable());
    Press(*window.buyButton);
    EXPECT_TRUE(RunUntil([this] { return ui.Shows("Your energy is already full"); }, 1));

    Relaunch();
    // The price starts again at 5 because the number of drinks is not kept between runs, unlike
    // the exchanger's purchases.
    EXPECT_EQ(The<VendingMachine>().GetCurrentPrice().Get("GOLD"), 5);
}

TEST_F(BuildingTest, TheExchangersPriceIsSavedAndFallsBackAfterTwelveHours)
{
    LaunchWithBuilding("EnergyExchanger");
    Wallet().Add("GOLD", 5000);
    Player().SetEnergy(32);
    std::vector<int> paid;
    // The loop ends when a purchase is refused, which happens at full energy with most of the gold
    // left. The balance is read before each try, so the difference is the price really paid.
    for (double before = Gold(); The<EnergyExchanger>().TryPurchase(&Player()); before = Gold())
        paid.push_back(RoundToInt(before - Gold()));
    // Each price is 50 times a power of 1.5, rounded only at the end: 168.75 gives 169, while 1.5
    // times the rounded 112 would give 168.
    EXPECT_THAT(paid, ElementsAre(50, 75, 112, 169, 253));
    EXPECT_EQ(Player().Energy(), 100);

    Relaunch();
    TimeService::SetHoursOffset(11);
    // The sixth price, 379.7 rounded to 380, is still in force after the relaunch, one hour before
    // the limit.
    EXPECT_EQ(The<EnergyExchanger>().GetCurrentPrice(), 380);
    TimeService::SetHoursOffset(13);
    EXPECT_EQ(The<EnergyExchanger>().GetCurrentPrice(), 50);

    // A negative count and an absurd time in the save must lead back to the first price.
    WriteSave(R"({"exchanger.purchaseCount": -50, "exchanger.lastRefreshTime": 1e308})");
    Relaunch();
    EXPECT_EQ(The<EnergyExchanger>().GetCurrentPrice(), 50);
}

TEST_F(BuildingTest, TheMineFillsToItsCapacityAndItsWindowStopsAtLevelTen)
{
    Launch("workshop");
    auto& mine = The<GoldMine>();
    mine.OpenUI();
    auto& window = Service<GoldMineUI>::Require();
    EXPECT_FALSE(window.collectButton->IsInteractable());

    mine.currentGold = 12.5f;
    RunFor(2.4f);
    // Ten gold per minute add 0.4 in 2.4 s.
    EXPECT_NEAR(mine.currentGold, 12.9f, 0.01f);
    Press(*window.collectButton);
    EXPECT_EQ(Gold(), 12);
    // Collecting pays the 12 whole coins and empties the mine, so the fraction is not carried
    // over.
    EXPECT_LT(mine.currentGold, 0.05f);
    mine.currentGold = 39.99f;
    RunFor(0.5f);
    EXPECT_EQ(mine.currentGold, 40);

    Wallet().Add("GOLD", 10000);
    // The mine starts at level 1, so nine presses reach level 10. The tenth still finds a price on
    // show but buys nothing: the income is 55 = 10 + 9 * 5.
    for (const char* price : {"20", "25", "31", "39", "49", "61", "76", "95", "119", "149"}) {
        EXPECT_EQ(window.incomeCostText->GetText(), price);
        Press(*window.incomeUpgradeButton);
    }
    EXPECT_EQ(window.incomeLevelText->GetText(), "Lvl 10/10");
    EXPECT_EQ(window.incomeText->GetText(), "Income per minute 55 (10)");
    for (int level = 2; level <= 5; ++level)
        EXPECT_TRUE(mine.TryUpgradeCapacity(&Player()));
    EXPECT_EQ(mine.GetMaxCapacity(), 120);
    // The capacity was raised directly on the mine, so the open window needs a frame to show it.
    Step();
    EXPECT_EQ(window.capacityLevelText->GetText(), "Lvl 5/10");
}

TEST_F(BuildingTest, TheHousesUpgradesHaveNoHighestLevel)
{
    LaunchWithBuilding("House");
    Wallet().Add("GOLD", 240);
    Upgradable& capacity = *The<House>().GetUpgradable(1);
    // Buys until the wallet cannot pay for the next level, as there is no last level to end the
    // loop.
    while (capacity.TryUpgrade(&Wallet())) {
    }
    EXPECT_EQ(capacity.Value(), 140);
    EXPECT_EQ(capacity.NextCost()->Get("GOLD"), 240);
    EXPECT_EQ(The<House>().GetUpgradable(2)->ValueAt(40), 0.25f);
    // An index past the last upgrade gives null.
    EXPECT_EQ(The<House>().GetUpgradable(4), nullptr);
}

class UpgradesWindowTest : public BuildingTest {
protected:
    static UpgradesWindow& Window() { return Service<UpgradesWindow>::Require(); }
    // Rows are looked up on each call because the set on show changes with the tab, and a branch
    // that is not a leaf has none.
    static std::vector<UpgradeRow*> Rows() { return Window().Object().FindAllInChildren<UpgradeRow>(); }
    void PressTab(const std::string& segment) { Press(Scenes::FindByName("Tab_" + segment)->Get<Button>()); }
};

TEST_F(UpgradesWindowTest, TabsLeadDownToALeafAndBackUp)
{
    Launch("workshop");
    Window().Open();
    EXPECT_EQ(Window().ActivePath(), "Master.Basic");
    EXPECT_EQ(Rows().size(), 4u);

    PressTab("BlackMarket");
    // Choosing a branch goes straight on to a leaf below it, so the first press on back stops at
    // the branch itself and the second returns to the starting tab.
    EXPECT_EQ(Window().ActivePath(), "BlackMarket.Normal");
    Press(*Window().backButton);
    EXPECT_EQ(Window().ActivePath(), "BlackMarket");
    EXPECT_TRUE(Rows().empty());
    Press(*Window().backButton);
    EXPECT_EQ(Window().ActivePath(), "Master.Basic");
}

TEST_F(UpgradesWindowTest, SellsEnergyCapForOneRunAndCombosForGood)
{
    Launch("workshop");
    Wallet().Add("GOLD", 200);
    RunFor(0.6f);
    Window().Open();
    PressTab("House");
    UpgradeRow& cap = *Rows().at(0);
    // Five levels raise the cap from 100 to 150 for 100 gold in total. The sixth press must
    // neither raise it further nor cost anything.
    for (int press = 0; press < 6; ++press)
        Press(*cap.upgradeButton);
    EXPECT_EQ(Stats::GlobalStats::EnergyMax().Value(), 150);
    EXPECT_EQ(cap.nextValueText->GetText(), "Max");
    EXPECT_EQ(cap.costText->GetText(), "—");
    EXPECT_EQ(Gold(), 100);

    PressTab("Master");
    PressTab("Unlocks");
    ASSERT_FALSE(Player().combos.Items().at(3)->IsUnlocked());
    Press(*Rows().at(3)->upgradeButton);

    Relaunch();
    // The cap is back at its base value after the relaunch, while the unlocked combo has been
    // kept.
    EXPECT_EQ(Stats::GlobalStats::EnergyMax().Value(), 100);
    EXPECT_TRUE(Player().combos.Items().at(3)->IsUnlocked());
}

TEST_F(UpgradesWindowTest, TheEnergyCapIsRaisedOnceInASecondScene)
{
    LaunchArena();
    // The level and the stat it raises outlive the scene. Loading the arena a second time must not
    // add the bonus again, which would give 120, nor lose it.
    UpgradeDefs::EnergyCap10().SetLevel(1);
    // The name is copied before the scene is left, so that the same arena can be loaded again.
    const std::string arena = Scenes::CurrentName();
    Scenes::Register(Template("Between", [](SceneObject&) {}));
    Scenes::Load("Between");
    Step();
    Scenes::Load(arena);
    Step(2);
    EXPECT_EQ(Stats::GlobalStats::EnergyMax().Value(), 110);
}

TEST_F(UpgradesWindowTest, TheBuildersBareWindowShowsAndHidesItsPanel)
{
    // No level is launched, so the window has to open and close with only what the builder made.
    UpgradesWindow& window = SceneObject::Create("Builder").Add<Builders::UpgradesWindowBuilder>().Build();
    window.Open();
    EXPECT_TRUE(window.Object().IsActiveInHierarchy());
    window.Close();
    EXPECT_FALSE(window.panel->IsActiveSelf());
}

} // namespace
} // namespace Vardello
