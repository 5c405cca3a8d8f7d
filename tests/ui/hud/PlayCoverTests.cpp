#include "HudTest.h"
#include "combat/units/UnitsTest.h"
#include "economy/loot/LootKinds.h"
#include "foundation/ui/SimWindowsController.h"
#include "ui/hud/overlays/LootRewardWindow.h"
#include "ui/hud/windows/FocusCameraWindow.h"
#include "ui/hud/windows/PlayCoverGuard.h"

namespace Vardello::UI {
namespace {

class PlayCover : public UnitsTest {
protected:
    static SimWindowsController& Windows() { return Service<SimWindowsController>::Require(); }

    /// A punk beside the player who fights him.
    EnemyController& Assailant() { return Spawn("enemy_punk", {0, 0, 1.5f}, R"({"hp": 1000})"); }
};

TEST_F(PlayCover, NoBlowReachesTheHeroBehindTheRewardsPopupAndTheFightGoesOnOnceItIsClaimed)
{
    LaunchArena();
    Assailant();
    ASSERT_TRUE(RunUntil([] { return Player().Hp() < Player().hpMax.Value(); }, 10));

    Service<LootRewardWindow>::Require().ShowRewards({std::make_shared<Loot::CurrencyLoot>("GOLD", 5)});
    const double hp = Player().Hp();
    RunFor(8);
    EXPECT_EQ(Player().Hp(), hp);
    EXPECT_TRUE(Player().IsMovementBlocked());

    ui.Tap("Claim");
    EXPECT_FALSE(Player().IsUntargetable());
    EXPECT_FALSE(Player().IsMovementBlocked());
    EXPECT_TRUE(RunUntil([hp] { return Player().Hp() < hp; }, 10));
}

TEST_F(PlayCover, ABlowBegunBeforeThePopupOpenedDoesNotLandBehindItNorInTheMomentAfterButOneLaterDoes)
{
    LaunchArena();
    EnemyController& punk = Assailant();
    Service<LootRewardWindow>::Require().ShowRewards({std::make_shared<Loot::CurrencyLoot>("GOLD", 5)});
    const double hp = Player().Hp();
    // An area strike or a travelling wave on its way ends here whatever it aimed at.
    Player().TakeDamage(&punk, nullptr, 10);
    EXPECT_EQ(Player().Hp(), hp);

    // The frame between a talk and the rewards that it opens is such a moment.
    ui.Tap("Claim");
    Step();
    Player().TakeDamage(&punk, nullptr, 10);
    EXPECT_EQ(Player().Hp(), hp);

    RunFor(PlayCoverGuard::ShelterAfterCover);
    Player().TakeDamage(&punk, nullptr, 10);
    EXPECT_LT(Player().Hp(), hp);
}

// Two punks who stood by through a talk have their blows ready together; the hero's bar, hidden through it, must be
// back in sight before they land.
TEST_F(PlayCover, EnemiesWhoWaitedBesideTheHeroThroughAPopupLandNothingTheMomentItCloses)
{
    LaunchArena();
    Assailant();
    Spawn("enemy_punk", {1.5f, 0, 0}, R"({"hp": 1000})");
    ASSERT_TRUE(RunUntil([] { return Player().Hp() < Player().hpMax.Value(); }, 10));
    Service<LootRewardWindow>::Require().ShowRewards({std::make_shared<Loot::CurrencyLoot>("GOLD", 5)});
    RunFor(8);

    ui.Tap("Claim");
    const double hp = Player().Hp();
    RunFor(PlayCoverGuard::ShelterAfterCover - 0.05f);
    EXPECT_EQ(Player().Hp(), hp);
    EXPECT_TRUE(RunUntil([hp] { return Player().Hp() < hp; }, 10));
}

TEST_F(PlayCover, NoBlowLandsWhileTheCameraTravelsToWhatItShowsAndBack)
{
    LaunchArena();
    EnemyController& punk = Assailant();
    auto& focus = Service<FocusCameraWindow>::Require();
    focus.FocusOn(&punk.Object(), nullptr, 1, 1, {});
    const double hp = Player().Hp();
    Step();
    ASSERT_FALSE(focus.IsOpen());
    Player().TakeDamage(&punk, nullptr, 10);
    EXPECT_EQ(Player().Hp(), hp);

    ASSERT_TRUE(RunUntil([&focus] { return focus.IsOpen(); }, 3));
    focus.Close();
    Step();
    Player().TakeDamage(&punk, nullptr, 10);
    EXPECT_EQ(Player().Hp(), hp);

    ASSERT_TRUE(RunUntil([] { return !Player().IsUntargetable(); }, 3));
    RunFor(PlayCoverGuard::ShelterAfterCover);
    Player().TakeDamage(&punk, nullptr, 10);
    EXPECT_LT(Player().Hp(), hp);
}

TEST_F(PlayCover, EveryWindowThatCoversThePlayKeepsTheHeroOutOfTheFightUntilTheLastOneCloses)
{
    LaunchArena();
    std::vector<SimWindowBase*> covering;
    for (SimWindowBase* window : Windows().windows)
        if (window->CoversPlay())
            covering.push_back(window);
    ASSERT_GE(covering.size(), 10u);
    EXPECT_FALSE(Service<HudWindow>::Require().CoversPlay());

    for (SimWindowBase* window : covering) {
        window->Open();
        // The dialogue and the gym need what they show, and shut again without it.
        if (!window->IsOpen())
            continue;
        EXPECT_TRUE(Player().IsUntargetable()) << window->Object().Name();
        window->Close();
        EXPECT_FALSE(Player().IsUntargetable()) << window->Object().Name();
        EXPECT_FALSE(Player().IsMovementBlocked()) << window->Object().Name();
    }

    covering[0]->Open();
    covering[1]->Open();
    covering[0]->Close();
    EXPECT_TRUE(Player().IsUntargetable());
    covering[1]->Close();
    EXPECT_FALSE(Player().IsUntargetable());
}

} // namespace
} // namespace Vardello::UI
