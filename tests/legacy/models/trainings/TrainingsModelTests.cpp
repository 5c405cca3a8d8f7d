/*
 * Follows a training run from start to payment: it is started, given a progress by hand and
 * finished, which counts the run, spends energy and can raise the linked upgrade before the coins
 * are paid. The effects land in separate models under one root, so each of those is checked.
 * Further tests cover what blocks a start and which training a construction offers. Lifetime
 * progress is written straight into the model's data to stand for earlier runs.
 */
#include "legacy/models/LegacyModelsTest.h"
#include "legacy/models/energy/EnergyModel.h"
#include "legacy/models/simple/CurrenciesModel.h"
#include "legacy/models/trainings/TrainingsModel.h"
#include "legacy/models/upgrades/UpgradesModel.h"

namespace Content::Scripts::DataModels {
namespace {

using TrainingsTest = Testing::LegacyModelsTest;

TEST_F(TrainingsTest, AFinishedRunTrainsItsUpgradeChargesTheMiniGameAndPaysAtTheNewLevel)
{
    StartRoot();
    auto& bar = Model<TrainingsModel>().Get("bar");
    auto& energy = Model<EnergyModel>();
    auto& coin = Model<CurrenciesModel>().Coin();
    // Makes sure that the price of 19 can be met; a lack of energy would make CanStart false, as
    // the push-ups test shows.
    energy.Gain(energy.Capacity());
    EXPECT_EQ(bar.Mode(), TrainingMode::MiniGame);
    EXPECT_FALSE(bar.NeedToOpenBusiness());
    EXPECT_EQ(bar.Entry().animationSet.actionTrigger, "bar_lift");
    // Five seconds at four energy a second, less the upgrade's discount of 1; two coins a level, multiplier 1.
    EXPECT_FLOAT_EQ(bar.PricePerTrainingAmount(), 19);
    EXPECT_EQ(bar.Reward(), Utils::Price("coin", 2));
    EXPECT_EQ(bar.NextLevelReward(), Utils::Price("coin", 4));
    EXPECT_TRUE(bar.CanStart());

    bar.Data().AllTimeProgress->SetValue(9.5f);
    bar.StartTraining();
    EXPECT_FALSE(bar.CanStart()) << "a run is under way";
    // Manual progress is held between 0 and 1, so 1.7 becomes 1. The run is then set back to half,
    // the value that the sums below use.
    bar.SetManualProgress(1.7f);
    EXPECT_FLOAT_EQ(bar.Progress(), 1);
    bar.SetManualProgress(0.5f);
    const float energyBefore = energy.Amount();
    const double coinsBefore = coin.Amount();
    bar.FinishTraining();

    // Capped at 10, whose 10 points of experience raise the upgrade, then one more for the run.
    EXPECT_EQ(Model<UpgradesModel>().Get("training_bar_upgrade").Level(), 2);
    EXPECT_TRUE(WasLogged("[FinishTraining] Granting EXP: 10;  ALL: 10;  progress: 0.5"));
    EXPECT_FLOAT_EQ(bar.AllProgress(), 11);
    EXPECT_FLOAT_EQ(bar.Progress(), 0);
    EXPECT_FALSE(bar.IsStarted());
    // Half a run costs half the price: 19 x 0.5 = 9.5.
    EXPECT_FLOAT_EQ(energy.Amount(), energyBefore - 9.5f);
    // The upgrade rises before the reward is worked out: level 2 pays 4 coins a run, and half of
    // that is 2. At level 1 it would have been 1.
    EXPECT_EQ(coin.Amount(), coinsBefore + 2) << "half a run at level 2";
    // 11 lies past the cap of 10, so the training counts as mastered and no new run may start.
    EXPECT_TRUE(bar.AtMaxProgress());
    EXPECT_FALSE(bar.CanStart());

    // Nothing else saves before the restart: the run is counted on disk as it is paid.
    RestartRoot();
    auto& again = Model<TrainingsModel>().Get("bar");
    EXPECT_FLOAT_EQ(again.AllProgress(), 11);
    EXPECT_FLOAT_EQ(again.Progress(), 0);
}

TEST_F(TrainingsTest, AnUnlimitedTrainingWithoutUpgradeCountsEveryRunAndIsLevelOne)
{
    StartRoot();
    auto& pushUps = Model<TrainingsModel>().Get("push_ups");
    auto& energy = Model<EnergyModel>();
    EXPECT_EQ(pushUps.Upgrade(), nullptr);
    EXPECT_TRUE(pushUps.NeedToOpenBusiness() && pushUps.HideBusiness());
    // Stands for two earlier runs. The half-finished run below adds a whole one, so 2 becomes 3.
    pushUps.Data().AllTimeProgress->SetValue(2);
    energy.Spend(energy.Amount());
    EXPECT_FALSE(pushUps.CanStart()) << "25 energy a run and none left";

    const double coins = Model<CurrenciesModel>().Coin().Amount();
    // The run goes through and is counted although CanStart was false just before; it pays no
    // coins.
    pushUps.StartTraining();
    pushUps.SetManualProgress(0.5f);
    pushUps.FinishTraining();
    EXPECT_FLOAT_EQ(pushUps.AllProgress(), 3);
    EXPECT_FALSE(pushUps.AtMaxProgress());
    EXPECT_EQ(Model<CurrenciesModel>().Coin().Amount(), coins);
    pushUps.SetManualProgress(-0.2f);
    EXPECT_FLOAT_EQ(pushUps.Progress(), 0);
}

// The bar leads to push-ups, which the test configuration places in another construction, the reading room.
TEST_F(TrainingsTest, AConstructionOffersItsFirstOpenTrainingBelowItsCapAndTheNextOneOpensAtThatCap)
{
    StartRoot();
    auto& trainings = Model<TrainingsModel>();
    auto& bar = trainings.Get("bar");
    // OfferedAt can return nothing, which the table below writes as "none".
    const auto offered = [&trainings](const std::string& construction) {
        const auto training = trainings.OfferedAt(construction);
        return training ? training->Key() : std::string("none");
    };
    // The bar's cap is 10: at 9.5 the push-ups are still closed, at 10 and 11 the reading room
    // offers them.
    const struct {
        float barProgress;
        const char* gym;
        const char* readingRoom;
    } cases[] = {
        {0, "bar", "none"},
        {9.5f, "bar", "none"},
        // A mastered bar still shows at its own construction, where nothing comes after it.
        {10, "bar", "push_ups"},
        {11, "bar", "push_ups"},
    };
    for (const auto& each : cases) {
        bar.Data().AllTimeProgress->SetValue(each.barProgress);
        EXPECT_EQ(offered("gym"), each.gym) << each.barProgress;
        EXPECT_EQ(offered("reading_room"), each.readingRoom) << each.barProgress;
        // Ties the lock to the bar's own AtMaxProgress, so both must change at the same progress.
        EXPECT_EQ(trainings.IsUnlocked(trainings.Get("push_ups")), bar.AtMaxProgress()) << each.barProgress;
    }
    EXPECT_EQ(offered("business_kitchen"), "business_kitchen") << "no training leads to it";
    EXPECT_EQ(offered("doctor"), "none");
}

} // namespace
} // namespace Content::Scripts::DataModels
