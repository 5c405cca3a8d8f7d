/*
 * Drives the reward window from the outside: rewards go in through ShowRewards, SetData or the
 * PendingRewards queue, are read back off the cards, and reach the wallet by a tap on Claim. Gold
 * stays at 0 until that tap, and Relaunch checks what is kept between runs.
 */
#include "economy/loot/PendingRewards.h"
#include "ui/hud/overlays/LootRewardWindow.h"
#include "ui/overlays/OverlayTest.h"

using namespace Vardello;
using namespace Vardello::Loot;
using testing::ElementsAre;

namespace {

class RewardWindow : public Testing::OverlayTest {
protected:
    static LootRewardWindow& Window() { return Service<LootRewardWindow>::Require(); }
};

TEST_F(RewardWindow, RewardsThatArriveWhileItIsOpenAreAllGrantedOnce)
{
    LaunchArena();
    Window().ShowRewards({GoldLoot(50), GoldLoot(50)});
    RunFor(0.3f);
    EXPECT_THAT(Texts("LootCard.currency"), ElementsAre("100"));
    // The 5 joins the 100 on the existing card, the null entry is skipped, and the gems stay off
    // the currency card.
    Window().SetData({GoldLoot(5), nullptr, std::make_shared<GemsLoot>(2)}, true);
    Step();
    EXPECT_THAT(Texts("LootCard.currency"), ElementsAre("105"));
    EXPECT_EQ(Gold(), 0);

    ui.Tap("Claim");
    Window().Open();
    ui.Tap("Claim");
    EXPECT_EQ(Gold(), 105);
    EXPECT_EQ(Player().wallet->Get("GEMS"), 2);
}

TEST_F(RewardWindow, ALongRowScrollsAndUnseenCardsAreGrantedToo)
{
    LaunchArena();
    LootList loot;
    for (int amount = 1; amount <= 12; ++amount)
        loot.push_back(GoldLoot(amount));
    // With false the twelve gold amounts keep a card each; Claim must pay 1 + 2 + ... + 12 = 78.
    Window().SetData(loot, false);
    Window().Open();
    RunFor(0.3f);
    EXPECT_EQ(Texts("LootCard.currency").front(), "1");
    ui.Drag("LootRewardWindow/Rewards", {-420, 0});
    EXPECT_THAT(Texts("LootCard.currency"), testing::Contains("6"));

    ui.Tap("Claim");
    EXPECT_EQ(Gold(), 78);
}

TEST_F(RewardWindow, QuittingWhileItIsOpenNeitherLosesNorDoublesAReward)
{
    LaunchArena();
    Service<PendingRewards>::Require().Enqueue(GoldLoot(100));
    Step(2);
    Window().ShowRewards({GoldLoot(7)});

    Relaunch();
    RunFor(0.3f);
    EXPECT_EQ(Gold(), 0);
    ui.Tap("Claim");
    Relaunch();
    RunFor(0.3f);
    EXPECT_EQ(Gold(), 107);
    EXPECT_FALSE(Window().IsOpen());
}

TEST_F(RewardWindow, AClaimedRewardThatBringsAnotherIsNotOfferedAgain)
{
    LaunchArena();
    Service<PendingRewards>::Require().Enqueue(GoldLoot(100));
    Step(2);
    Player().wallet->OnChanged.Subscribe(scope, [this] {
        // Unsubscribes first: claiming the 7 changes the wallet too and would call this again.
        scope.Reset();
        Window().ShowRewards({GoldLoot(7)});
    });
    ui.Tap("Claim");

    Relaunch();
    ui.Tap("Claim");
    EXPECT_EQ(Gold(), 107);
}

} // namespace
