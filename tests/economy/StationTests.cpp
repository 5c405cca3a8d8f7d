/*
 * Runs training stations in the arena, from paying for a spin to receiving its reward. TrySpin
 * takes the energy and fixes the result, and ApplyRewards pays it out; until then the spin is open
 * and no other can start. Stopping, losing focus or relaunching must settle an open spin exactly
 * once. The other tests cover the jackpot guarantee, levels, the training dummy and the reel.
 */
#include "EconomyTest.h"
#include "economy/slot_trainer/PlayerTrainingDummy.h"
#include "economy/slot_trainer/SlotReelAnimation.h"
#include "economy/slot_trainer/SlotTrainerBalance.h"
#include "economy/slot_trainer/SlotTrainerCache.h"
#include "economy/slot_trainer/SlotTrainerGroundRing.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/ui/Icons.h"
#include "engine/ui/Image.h"

namespace Vardello::SlotTrainer {
namespace {

class StationTest : public Testing::EconomyTest {
protected:
    static SlotTrainerStation& Station() { return The<SlotTrainerStation>(); }
    // Adds up the two stats a PunchingBag pays, so it can be compared with a reward's total only
    // at that station.
    static float TotalExp() { return Player().stats.hands.Exp() + Player().stats.hp.Exp(); }

    // Refills the energy first, so cost is never the reason for a refusal. value() throws if the
    // spin is refused all the same, for instance while another is open.
    static SlotSpinResult PayForSpin()
    {
        Player().SetEnergy(50);
        return Station().TrySpin(Player()).value();
    }
};

TEST_F(StationTest, ASpinCostsEnergyAndPaysItsResult)
{
    LaunchWithStation("PunchingBag");
    ASSERT_EQ(SlotTrainerCache::Instance().Get("PunchingBag"), &Station());
    // Just under the price of 25.
    Player().SetEnergy(24.9f);
    EXPECT_FALSE(Station().TrySpin(Player()));

    const float exp = TotalExp();
    const SlotSpinResult spin = PayForSpin();
    // The 25 left would pay for another spin; it is refused because the first has not been paid
    // out.
    EXPECT_FALSE(Station().TrySpin(Player()));
    EXPECT_EQ(Player().Energy(), 25);

    Station().ApplyRewards(spin, Player());
    EXPECT_GT(spin.reward.Total(), 0);
    EXPECT_FLOAT_EQ(TotalExp(), exp + spin.reward.Total());
    EXPECT_EQ(Player().Energy(), 25 + spin.energyRestore);
}

TEST_F(StationTest, APaidSpinPaysOnceHoweverItIsCutShort)
{
    LaunchWithStation("PunchingBag");
    int completed = 0;
    Station().OnSpinComplete.Subscribe(scope, [&] { ++completed; });
    float exp = TotalExp();

    Station().StartTraining();
    SlotSpinResult spin = PayForSpin();
    // Stopping pays the open spin at once. The ApplyRewards that follows gets the same result and
    // must neither pay nor report completion again.
    Station().StopTraining();
    EXPECT_FLOAT_EQ(TotalExp(), exp += spin.reward.Total());
    Station().ApplyRewards(spin, Player());
    EXPECT_FLOAT_EQ(TotalExp(), exp);
    EXPECT_EQ(completed, 1);

    spin = PayForSpin();
    // Losing focus settles the spin in the same way, without a StopTraining.
    runtime->SetFocused(false);
    EXPECT_FLOAT_EQ(TotalExp(), exp += spin.reward.Total());
    Station().ApplyRewards(spin, Player());
    EXPECT_FLOAT_EQ(TotalExp(), exp);
    EXPECT_EQ(completed, 2);

    // Left open on purpose: the relaunch has to bring its reward back with the saved experience.
    spin = PayForSpin();
    Relaunch();
    EXPECT_FLOAT_EQ(TotalExp(), exp + spin.reward.Total());
}

TEST_F(StationTest, NoHundredSpinsPassWithoutAJackpot)
{
    LaunchWithStation("Treadmill");
    SlotTrainerStation& station = Station();
    int sinceJackpot = 0;
    int guaranteed = 0;
    // Ends at the first spin that follows 99 misses. With a 0.02 chance of a jackpot, 0.98^99 or
    // roughly one streak in seven gets that far, so 5000 spins are ample.
    for (int i = 0; i < 5000 && guaranteed == 0; ++i) {
        ASSERT_EQ(station.SpinsUntilGuaranteedJackpot(), 100 - sinceJackpot);
        const SlotSpinResult spin = PayForSpin();
        station.ApplyRewards(spin, Player());
        const bool jackpot = Balance::SlotTrainerBalance::IsJackpot(spin.comboType);
        guaranteed += sinceJackpot == 99;
        // After 99 misses only a jackpot is accepted; before that either outcome is.
        ASSERT_TRUE(jackpot || sinceJackpot < 99);
        sinceJackpot = jackpot ? 0 : sinceJackpot + 1;
    }
    EXPECT_EQ(guaranteed, 1);
}

TEST_F(StationTest, LevelsAreBoughtUpToTenAndSavedNonsenseIsHeldInRange)
{
    // One gold short of the 2600 for level 10, and a spin count at the top of int, which one more
    // would overflow. It must be held in range and still make the next spin a jackpot.
    WriteSave(
        R"({"GOLD": 2599, "SlotTrainer_PunchingBag_Level": 9, "SlotTrainer_PunchingBag_SpinsSinceJackpot": 2147483647})");
    LaunchWithStation("PunchingBag");
    EXPECT_EQ(PayForSpin().comboType, SlotComboType::StatJackpot);
    EXPECT_FALSE(Station().TryUpgrade());
    // 2599 + 100001 - 2600 leaves 100000. The refused purchase at level 10 must not touch that.
    Wallet().Add("GOLD", 100001);
    EXPECT_TRUE(Station().TryUpgrade());
    Relaunch();
    EXPECT_EQ(Station().Level(), 10);
    EXPECT_FALSE(Station().TryUpgrade());
    EXPECT_EQ(Gold(), 100000);

    // A level below the range becomes 1, and a count that is no number starts again from 0, so the
    // full 100 spins remain.
    WriteSave(R"({"SlotTrainer_PunchingBag_Level": -3, "SlotTrainer_PunchingBag_SpinsSinceJackpot": "many"})");
    Relaunch();
    EXPECT_EQ(Station().Level(), 1);
    EXPECT_EQ(Station().SpinsUntilGuaranteedJackpot(), 100);
}

TEST_F(StationTest, TheDummyTrainsInThePlayersPlaceAndEverythingIsPutBack)
{
    LaunchWithStation("BenchPress");
    MovePlayerTo({0, 0, 5.9f});
    EXPECT_TRUE(Interactions().HasInteraction());
    EXPECT_TRUE(Station().groundRing->IsExpanded());
    const SceneObject& barbell = *Station().Object().FindDescendant("Shtanga");
    const Vec3 onRack = barbell.Position();

    Station().StartTraining();
    // The second start must change nothing, as the single stop below has to put everything back.
    Station().StartTraining();
    Station().ApplyRewards(PayForSpin(), Player());
    RunFor(0.5f);
    EXPECT_TRUE(Player().IsMovementBlocked());
    EXPECT_FALSE(Player().modelRoot->IsActiveSelf());
    EXPECT_FALSE(Station().groundRing->Object().IsActiveSelf());
    // Half a second in, the barbell has left the rack but the timeline still waits; by 1.2 seconds
    // it plays.
    EXPECT_TRUE(The<TimelinePlayer>().IsPaused());
    EXPECT_NE(barbell.Position(), onRack);
    RunFor(0.7f);
    EXPECT_TRUE(The<TimelinePlayer>().IsPlaying());

    Station().StopTraining();
    Step();
    EXPECT_FALSE(Player().IsMovementBlocked());
    EXPECT_TRUE(Player().modelRoot->IsActiveSelf());
    EXPECT_TRUE(Station().groundRing->Object().IsActiveSelf());
    EXPECT_EQ(Scenes::FindFirst<Training::PlayerTrainingDummy>(), nullptr);
    EXPECT_EQ(barbell.Position(), onRack);
}

TEST_F(StationTest, ThePlainReelSettlesOnItsTarget)
{
    auto& reel = SceneObject::Create("Reel").Add<Training::GymSlots::SlotReelAnimation>();
    // Set before StartSpin, which needs it to make the icons.
    reel.iconTemplate = Template("Icon", [](SceneObject& root) { root.Add<RawImage>(); });
    reel.StartSpin("GOLD", 0.5f, 0.1f);
    RunFor(2);

    const std::vector<RawImage*> icons = reel.Object().FindAllInChildren<RawImage>();
    ASSERT_EQ(icons.size(), 7u);
    // The target ends up on the second of the seven icons, resting at height 0.
    EXPECT_EQ(icons[1]->GetSprite(), Icons::Get("GOLD"));
    EXPECT_NEAR(icons[1]->Rt().AnchoredPosition().y, 0, 0.01f);
}

} // namespace
} // namespace Vardello::SlotTrainer
