/*
 * Plays the slot trainer through simulated taps and frames, then compares what the screen draws
 * with the state of the player and the station. The fixture puts the player at a punching bag and
 * enters it, so each test body begins with the window open and the reels at rest. From there a
 * test buys a spin or forces a combination, runs time forward, and reads texts, reels, bulbs and
 * experience. Timing matters throughout: many checks look at a moment between the landing of the
 * reels and the end of the celebration, so a changed duration in the screen can break them.
 */
#include "economy/slot_trainer/SlotTrainerCVars.h"
#include "economy/slot_trainer/SlotTrainerCache.h"
#include "economy/wallet/CurrenciesModel.h"
#include "economy/wallet/CurrencyNames.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "foundation/text/FormatUtils.h"
#include "support/game/WorldTest.h"
#include "ui/screens/slot_trainer/SlotCounters.h"
#include "ui/screens/slot_trainer/SlotLights.h"
#include "ui/screens/slot_trainer/SlotOdds.h"
#include "ui/screens/slot_trainer/SlotReels.h"
#include "ui/screens/slot_trainer/SlotTrainerWindow.h"
#include "ui/screens/slot_trainer/UITrail.h"

namespace Vardello::UI::SlotTrainer {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class SlotMachineTest : public Testing::WorldTest {
protected:
    static constexpr float SpinCost = 25;

    // The station must exist and the player must stand near it before Enter, which taps the
    // interaction button.
    void SetUp() override
    {
        Start(R"({"stations": [{"key": "PunchingBag", "position": [0, 0, 8], "yaw": 180}]})");
        MovePlayer(0, 6.1f);
        Enter();
    }

    // Works again after a tap on Exit, because leaving does not require the player to walk back to
    // the station.
    void Enter()
    {
        RunFor(0.4f);
        ui.Tap("Interaction");
        Step(2);
    }

    // The assertion returns from this helper only. A spin that outlasts 2.2 seconds fails the
    // test, but the lines after the call still run.
    void FinishSpin()
    {
        ASSERT_TRUE(RunUntil([] { return !Window().IsSpinning(); }, 2.2f));
    }

    static SlotTrainerWindow& Window() { return Service<SlotTrainerWindow>::Require(); }
    static SlotTrainerStation& Station() { return *SlotTrainerCache::Instance().Get("PunchingBag"); }
    static SlotSpinView& Reel(int index) { return Window().reels->Reel(index); }
    // Derived from the jackpot countdown, which stands at 100 before the first spin: 98 spins left
    // means 2 bought.
    static int SpinsBought() { return 100 - Station().SpinsUntilGuaranteedJackpot(); }
    static float TotalExp() { return Player().stats.hands.Exp() + Player().stats.hp.Exp(); }
    std::string DamageCounter() const { return ui.TextOf("Stats/Counters/Amount"); }

    /// The symbol of the cell drawn in the middle of the reel, or "blank" when none shows there.
    static std::string ShownSymbol(int index)
    {
        // Reads the cells as drawn instead of asking CenterSymbol, so a test can catch a reel
        // whose picture and stated result disagree.
        const SlotSpinView& reel = Reel(index);
        const std::vector<std::string> symbols = Station().GetUnlockedSymbols();
        const int count = static_cast<int>(symbols.size());
        const Vec2 middle = reel.Rt().ScreenRect().Center();
        for (const auto& [cell, view] : reel.symbolsGrid->Visible()) {
            const Image& icon = *view->Object().Get<SpinSymbolView>().symbolIcon;
            // An icon counts only if it covers the middle and is more than half opaque and half
            // its height, so a faded or squashed one reads as blank. Padding cells come before the
            // first symbol, hence the subtraction. The second modulo is needed because % keeps the
            // sign in C++: with 3 symbols and 2 padding cells, cell 0 gives -2, then 1, so it
            // shows symbols[1].
            if (view->Object().IsActiveInHierarchy() && icon.Rt().ScreenRect().Contains(middle) &&
                icon.Alpha() > 0.5f && icon.Object().LocalScale().y > 0.5f)
                return symbols[((cell - reel.paddingRepeats) % count + count) % count];
        }
        return "blank";
    }

    // Indices come out in ascending order, so front() is the lowest lit bulb.
    static std::vector<int> LitBulbs()
    {
        std::vector<int> lit;
        const auto bulbs = Window().lights->Object().FindAllInChildren<SlotLightBulbView>();
        for (int i = 0; i < std::ssize(bulbs); ++i)
            if (bulbs[i]->IsLit())
                lit.push_back(i);
        return lit;
    }
};

TEST_F(SlotMachineTest, ItReplacesTheHudUntilItIsLeftAndPointsAtSpinOnTwoOpenings)
{
    // SetUp made the first opening and the Enter at the end of the body makes the next, so the
    // hint is expected on passes 1 and 2 and must be gone on pass 3.
    for (int opening = 1; opening <= 3; ++opening) {
        EXPECT_FALSE(ShownSymbol(0) == ShownSymbol(1) && ShownSymbol(1) == ShownSymbol(2))
            << "reels that nobody spun show a win on opening " << opening;
        EXPECT_FALSE(ui.IsVisible("HudWindow") || ui.IsVisible("HeaderWindow") || ui.IsVisible("MinimapWindow"));
        EXPECT_TRUE(Station().IsTraining() && Station().previewCamera->IsEnabled());
        EXPECT_EQ(ui.FindAll("SlotSpinView").size(), 3);
        EXPECT_EQ(ui.IsVisible("SlotTrainerTutorialHint"), opening <= 2);

        ui.Tap("Exit");
        EXPECT_TRUE(ui.IsVisible("HudWindow") && ui.IsVisible("HeaderWindow") && ui.IsVisible("MinimapWindow"));
        EXPECT_FALSE(Station().IsTraining() || Station().previewCamera->IsEnabled());
        Enter();
    }
}

TEST_F(SlotMachineTest, ATapBuysOneSpinThatPaysWhatTheReelsShow)
{
    const float exp = TotalExp();
    Player().SetEnergy(SpinCost - 1);
    ui.Tap("Spin");
    RunFor(0.3f);
    EXPECT_TRUE(ui.Shows("Not enough energy"));
    EXPECT_THAT(ui.TextOf("Spin/Cost"), HasSubstr("<color=#FF4444>25"));

    // Energy for two spins is what gives the double tap its meaning: 50 - 25 leaves 25 only if the
    // second tap bought nothing.
    Player().SetEnergy(2 * SpinCost);
    ui.Tap("Spin");
    ui.Tap("Spin");
    // The reels stop one after another. At this moment the first is at rest and the last still
    // turns, and no experience may have been paid yet.
    RunFor(1.6f);
    EXPECT_EQ(Player().Energy(), SpinCost);
    EXPECT_EQ(TotalExp(), exp);
    EXPECT_FALSE(Reel(0).IsSpinning());
    EXPECT_TRUE(Reel(2).IsSpinning());

    FinishSpin();
    const float gained = TotalExp() - exp;
    // Forcing the same three symbols yields the reward they are worth. It comes after the gain is
    // measured, so it cannot alter that figure.
    const SlotSpinResult shown =
        Station().DebugForceSpin({Reel(0).CenterSymbol(), Reel(1).CenterSymbol(), Reel(2).CenterSymbol()});
    EXPECT_FLOAT_EQ(gained, shown.reward.Total());
    EXPECT_EQ(Player().Energy(), SpinCost + shown.energyRestore);
}

TEST_F(SlotMachineTest, AHoldSpinsOnUntilATapOrTheEnergyStopsIt)
{
    // Enough for exactly four purchases, which the final count relies on.
    Player().SetEnergy(4 * SpinCost, true);
    ui.Hold("Spin", 0.6f);
    EXPECT_EQ(ui.TextOf("Spin/Cost"), "■ STOP");
    ASSERT_TRUE(RunUntil([] { return SpinsBought() == 2; }, 3));

    // While auto-spin runs, a tap stops it instead of buying. The spin already under way still
    // pays, so experience grows although the count stays at 2.
    ui.Tap("Spin");
    const float exp = TotalExp();
    RunFor(3);
    EXPECT_EQ(SpinsBought(), 2);
    EXPECT_GT(TotalExp(), exp);

    // Held during a spin, it follows on from that one.
    ui.Tap("Spin");
    // The hold turns auto-spin on but buys nothing while the third spin runs, so the count is
    // still 3 right after it.
    ui.Hold("Spin", 0.6f);
    EXPECT_EQ(SpinsBought(), 3);
    ASSERT_TRUE(RunUntil([] { return !Window().IsAutoSpinning(); }, 6));
    EXPECT_EQ(SpinsBought(), 4);
}

TEST_F(SlotMachineTest, LeavingInMidSpinPaysOnceAndLeavesNoReelRunning)
{
    const float before = TotalExp();
    Window().DebugForceCombo(SlotComboType::StatJackpot);
    Step(3);
    ui.Tap("Exit");
    // Read with no frame in between, so the exit itself has to pay the unfinished spin.
    const float paid = TotalExp();
    EXPECT_GT(paid, before);

    Enter();
    ui.Tap("Spin");
    RunFor(1.4f);
    for (int reel = 0; reel < SlotReels::SlotCount; ++reel)
        EXPECT_TRUE(Reel(reel).IsSpinning());
    // A reel left over from the abandoned spin could finish during this one and pay a second time;
    // unchanged experience rules that out.
    EXPECT_EQ(TotalExp(), paid);
    FinishSpin();
}

TEST_F(SlotMachineTest, AnUpgradeNeedsGoldAndReelsAtRest)
{
    EXPECT_EQ(ui.TextOf("Rewards/Value"), "1 > <color=#00FF00>1.2</color>");
    ui.Tap("Station/Upgrade");
    RunFor(0.3f);
    EXPECT_TRUE(ui.Shows("Not enough gold"));

    Player().wallet->Add(CurrencyNames::GOLD, 1e9);
    ui.Tap("Spin");
    // The gold is there now, so only the running spin can be the reason that the level stays at 1.
    ui.Tap("Station/Upgrade");
    EXPECT_EQ(Station().Level(), 1);
    FinishSpin();
    std::vector<std::string> shown;
    for (int reel = 0; reel < SlotReels::SlotCount; ++reel)
        shown.push_back(Reel(reel).CenterSymbol());
    const std::string banner = ui.TextOf("Marquee/Result");

    for (int level = 2; level <= Station().GetMaxLevel(); ++level) {
        ui.Tap("Station/Upgrade");
        EXPECT_EQ(ui.TextOf("Station/Level"), fmt::format("<size=1.5em>{}</size> lvl", level));
        for (int reel = 0; reel < SlotReels::SlotCount; ++reel)
            EXPECT_EQ(Reel(reel).CenterSymbol(), shown[reel]) << "the new reels show the spin that the banner tells of";
        EXPECT_EQ(ui.TextOf("Marquee/Result"), banner);
    }
    EXPECT_EQ(ui.TextOf("Upgrade/Price"), "Max level");
    // At the top level the preview has no next value, so the arrow and the green figure disappear.
    EXPECT_EQ(ui.TextOf("Rewards/Value"), FormatUtils::Format(double{Station().CurrentReward().Hands}));
    EXPECT_FALSE(ui.IsVisible("Upgrade/NotifyDot"));
    EXPECT_EQ(DamageCounter(), FormatUtils::Format(Player().stats.hands.Exp()));
}

TEST_F(SlotMachineTest, AnUpgradeAtAnyMomentAfterASpinLeavesTheReelsShowingTheSpinThatTheBannerTells)
{
    Player().wallet->Add(CurrencyNames::GOLD, 1e9);
    // From the frame that pays the spin to the end of its celebration, one upgrade at each moment.
    for (const int wait : {0, 1, 2, 4, 8, 16, 32, 64, 120}) {
        Player().SetEnergy(SpinCost, true);
        ui.Tap("Spin");
        FinishSpin();
        Step(wait);
        std::vector<std::string> spun;
        for (int reel = 0; reel < SlotReels::SlotCount; ++reel)
            spun.push_back(Reel(reel).CenterSymbol());
        const std::string banner = ui.TextOf("Marquee/Result");

        ui.Tap("Station/Upgrade");
        // Frame 0 is checked before any step, directly after the upgrade. Checking each frame
        // catches a reel that shows a wrong symbol only briefly while it is rebuilt.
        for (int frame = 0; frame < 30; ++frame, Step())
            for (int reel = 0; reel < SlotReels::SlotCount; ++reel)
                ASSERT_EQ(ShownSymbol(reel), spun[reel])
                    << "reel " << reel << " upgraded " << wait << " frames after the spin, " << frame << " frames ago";
        EXPECT_EQ(ui.TextOf("Marquee/Result"), banner);
    }
    EXPECT_EQ(Station().Level(), Station().GetMaxLevel());
}

TEST_F(SlotMachineTest, ACounterWaitsForItsRewardToFlyIn)
{
    const std::string before = DamageCounter();
    Window().DebugForceCombo(SlotComboType::Pair);
    FinishSpin();
    RunFor(0.5f);
    EXPECT_EQ(ui.TextOf("Multiplier"), "x1.5");
    EXPECT_EQ(ui.FindAll("FountainIcon").size(), 8);
    EXPECT_EQ(ui.TextOf("FlyingView/Amount"), "+ 3");
    EXPECT_FALSE(ui.Get("Flights").FindInChildren<Trainings::UITrail>()->Mesh().quads.empty());
    // The spin has paid by now, but the counter keeps its old figure until the flying amount
    // arrives.
    EXPECT_EQ(DamageCounter(), before);

    RunFor(1.8f);
    EXPECT_EQ(DamageCounter(), FormatUtils::Format(Player().stats.hands.Exp()));
    EXPECT_NE(DamageCounter(), before);
    EXPECT_TRUE(ui.Get("Flights").Children().empty());
    EXPECT_FALSE(ui.IsVisible("FountainIcon"));
}

TEST_F(SlotMachineTest, ARewardThatCannotFlyDoesNotFreezeItsCounter)
{
    ExpectError("FlyingView component is missing");
    // The replacement has no FlyingView, so nothing can arrive to release the counter. It has to
    // be in place before the spin lands.
    Window().counters->flyingViewTemplate = Template("Flightless", [](SceneObject&) {});
    Window().DebugForceCombo(SlotComboType::StatJackpot);
    FinishSpin();
    // Shorter than the half second after which a normal flight still holds its counter back, so
    // the update cannot have waited for one.
    RunFor(0.4f);
    EXPECT_EQ(DamageCounter(), FormatUtils::Format(Player().stats.hands.Exp()));
}

TEST_F(SlotMachineTest, LeavingDuringAJackpotPutsEverythingBack)
{
    // Taken before the jackpot shakes the cabinet, as the resting place to compare with after
    // re-entry.
    const Vec3 cabinet = ui.Get("Cabinet").LocalPosition();
    Window().DebugForceCombo(SlotComboType::StatJackpot);
    FinishSpin();
    RunFor(0.25f);
    EXPECT_TRUE(ui.Shows("JACKPOT!"));
    EXPECT_EQ(ui.FindAll("FountainIcon").size(), 24 + 12);
    EXPECT_NE(ui.Get("Cabinet").LocalPosition(), cabinet);

    ui.Tap("Exit");
    Enter();
    EXPECT_LT(Distance(ui.Get("Cabinet").LocalPosition(), cabinet), 0.01f);
    EXPECT_FALSE(ui.Shows("JACKPOT!") || ui.IsVisible("FountainIcon") || ui.IsVisible("FlyingView"));
    EXPECT_EQ(DamageCounter(), FormatUtils::Format(Player().stats.hands.Exp()));
}

TEST_F(SlotMachineTest, BulbsChaseFasterInASpinAndAllLightUpAfterIt)
{
    EXPECT_THAT(LitBulbs(), ElementsAre(0, 1, 2));
    RunFor(0.4f);
    EXPECT_THAT(LitBulbs(), ElementsAre(2, 3, 4));
    ui.Tap("Spin");
    RunFor(0.6f);
    // At rest the lit group moved 2 bulbs in 0.4 seconds. At that pace it would start near bulb 5
    // by now, so a start beyond 9 shows the faster chase.
    EXPECT_GT(LitBulbs().front(), 9);

    FinishSpin();
    EXPECT_EQ(LitBulbs().size(), Window().lights->lightBulbsPlaceholders.size());
    RunFor(1.55f);
    EXPECT_THAT(LitBulbs(), ElementsAre(0, 1, 2));
}

TEST_F(SlotMachineTest, TheOddsPopupCountsDownToTheGuaranteedJackpot)
{
    // With the animation skipped the spin is over within the tap, so no time has to pass before
    // the checks.
    SlotTrainerCVars::SkipSlotAnimation() = true;
    ui.Tap("Spin");
    EXPECT_FALSE(Window().IsSpinning());

    ui.Tap("Controls/Info");
    EXPECT_THAT(ui.TextOf("OddsText"), HasSubstr("Guaranteed jackpot in 99 spin(s)"));
    ui.Tap("SlotOddsPopup/Close");
    EXPECT_FALSE(ui.IsVisible("SlotOddsPopup"));

    // The unknown symbol gets neither an entry nor a share: 46.7% and 53.3% already make up the
    // whole.
    EXPECT_EQ(BuildSlotOddsText({"Hands", "unknown", "HP"}, 1),
              "<sprite name=Hands><color=#B7B7B7>46.7%</color>  <sprite name=HP><color=#B7B7B7>53.3%</color>\n"
              "<color=#59D8FF>Pair 25.0%</color> · <color=#FFD64D>Jackpot 2.00%</color>\n"
              "<color=#FF8CFF>Guaranteed jackpot in 1 spin(s)</color>");
}

TEST_F(SlotMachineTest, AReelLandsWithItsSymbolInTheMiddle)
{
    SlotSpinView& reel = Reel(0);
    const auto isCentred = [&reel](int cell) {
        return Distance(reel.symbolsGrid->Visible().at(cell)->Rt().WorldCenter(), reel.Rt().WorldCenter()) < 0.5f;
    };
    const std::vector<std::string> symbols{"energy", "Hands", "Legs"};
    // Drops the existing listeners, so spinning this reel alone does not notify them.
    reel.OnSpinComplete.Clear();
    reel.Setup(symbols, 1);
    // The order makes the reel land on a middle, first and last symbol, each from a different one.
    for (const int target : {1, 0, 2}) {
        reel.Spin(symbols[target], 0, false);
        RunFor(1.55f);
        EXPECT_TRUE(!reel.IsSpinning() && isCentred(target + reel.paddingRepeats)) << target;
    }

    // The reel last stood on Legs, so energy, the first of the list, is the fallback for an
    // unknown name and not a leftover.
    reel.Spin("Jump", 0, true);
    EXPECT_TRUE(WasLogged("Symbol 'Jump' NOT FOUND"));
    EXPECT_EQ(reel.CenterSymbol(), "energy");

    ExpectError("paddingRepeats (2) > symbols count (1), clamping to 1");
    reel.Setup({"HP"});
    // One symbol with one padding cell on either side gives 1 + 2 * 1 = 3.
    EXPECT_EQ(reel.symbolsGrid->GetTotalItemsCount(), 3);
}

} // namespace
} // namespace Vardello::UI::SlotTrainer
