/*
 * Checks how energy grows with game time, stops at its capacity and is spent. The first test adds
 * the system that collects on each frame and lets time run; the second leaves it out and moves the
 * last collection time by hand, so that the countdown can be read at exact offsets. Amount and
 * last collection time are the saved state that both tests write to directly.
 */
#include "legacy/models/LegacyModelsTest.h"
#include "legacy/models/balance/Balance.h"
#include "legacy/models/energy/EnergyModel.h"

namespace Content::Scripts::DataModels {
namespace {

using EnergyTest = Testing::LegacyModelsTest;

TEST_F(EnergyTest, EnergyRegeneratesThroughTheFrameTickInWholeSecondsUpToTheCapacity)
{
    StartRoot();
    rootObject->Add<EnergySystem>();
    auto& energy = Model<EnergyModel>();
    EXPECT_EQ(energy.RegenRateSeconds(), 1);
    EXPECT_EQ(energy.Capacity(), 120);
    const GameTime started = energy.Data().LastCollectTime->Value();
    EXPECT_NE(started, GameTime()) << "a fresh record counts from the first start";
    energy.Data().Amount->SetValue(50);

    // Nobody watches the amount: each read after the frame's collection is still fresh.
    RunFor(3.7f);
    const float afterFirst = energy.Amount();
    EXPECT_GE(afterFirst, 52);
    EXPECT_LE(afterFirst, 53);
    const float before = energy.Amount();
    // Half a second can complete at most one period of a second.
    RunFor(0.5f);
    EXPECT_LE(energy.Amount() - before, 1);

    energy.Data().Amount->SetValue(119.5f);
    // Ten seconds back means at least ten units are waiting. Added to 119.5 they would pass 120,
    // so the next frame has to cut the amount to the capacity.
    energy.Data().LastCollectTime->SetValue(energy.Data().LastCollectTime->Value().AddSeconds(-10));
    EXPECT_GE(energy.AmountAccumulated(), 10);
    Step();
    EXPECT_EQ(energy.Amount(), 120);
    EXPECT_TRUE(energy.IsLimitReached());

    // Full, the count restarts every frame, so spending starts a fresh period.
    RunFor(2);
    energy.Spend(30);
    EXPECT_EQ(energy.Amount(), 90);
    Step();
    EXPECT_EQ(energy.Amount(), 90);
    // More than the 90 at hand: the spending is refused whole and the amount does not go below
    // zero.
    energy.Spend(100);
    EXPECT_EQ(energy.Amount(), 90);
}

TEST_F(EnergyTest, TheCountdownRoundsHalvesToEvenAndUpgradesRaiseRateAndCapacity)
{
    StartRoot();
    auto& energy = Model<EnergyModel>();
    // Declared at test scope so that its lifetime spans every check below.
    const Engine::LifetimeController upgrade;
    energy.ApplyParameters(upgrade, Balance::Balance::Upgrades::GetEnergyAppliedParameters("home_upgrade", 2),
                           Stats::StatInfos::Upgrade("home_upgrade"));
    EXPECT_EQ(energy.RegenRateSeconds(), 7);
    EXPECT_EQ(energy.Capacity(), static_cast<float>(120 * (1 + 2 * Stats::PercentFactor)));

    for (const auto& [left, shown] : {std::pair{2.5, 2}, {3.5, 4}, {-1.0, 0}}) {
        const GameTime now = Utils::Service<TimeModel>::Require().Now();
        // The period is now 7 seconds, so a last collection at now + left - 7 leaves exactly left
        // seconds. For 2.5 that is 4.5 seconds ago, and the half goes to the even 2; 3.5 goes to
        // 4, and an overdue -1 shows 0.
        energy.Data().LastCollectTime->SetValue(now.AddSeconds(left - 7));
        EXPECT_EQ(energy.RemainingSecondsToCollect(), shown) << left;
    }
    // A last collection in the future, as after the clock was set back, gives a negative
    // accumulation; collecting it would take energy away, so it must be refused.
    energy.Data().LastCollectTime->SetValue(Utils::Service<TimeModel>::Require().Now().AddSeconds(60));
    EXPECT_FALSE(energy.IsNextCollectReady());
    EXPECT_LT(energy.AmountAccumulated(), 0);
    EXPECT_FALSE(energy.CanCollect());

    energy.Data().Amount->SetValue(130);
    energy.Gain(5);
    EXPECT_EQ(energy.Amount(), 130) << "an amount above a lowered capacity stays";
}

} // namespace
} // namespace Content::Scripts::DataModels
