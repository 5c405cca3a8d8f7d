#include "app/faults/FaultTest.h"
#include "combat/units/PlayerController.h"
#include "economy/loot/LootKinds.h"
#include "economy/loot/PendingRewards.h"
#include "economy/wallet/CurrenciesModel.h"
#include "support/Program.h"

#include <csignal>
#include <thread>

namespace {

using namespace Vardello;
using namespace std::chrono_literals;

class Killing : public Testing::FaultTest {
protected:
    /// False when the save has not been replaced so often within that time.
    bool WaitForWrites(int count, std::chrono::seconds patience) const
    {
        const auto written = [this] { return std::filesystem::last_write_time(options.dataFolder / "save.json"); };
        const auto deadline = std::chrono::steady_clock::now() + patience;
        for (auto last = written(); count > 0 && std::chrono::steady_clock::now() < deadline;) {
            std::this_thread::sleep_for(100us);
            const auto latest = written();
            count -= std::exchange(last, latest) != latest;
        }
        return count == 0;
    }

    /// Returns as the next write begins, unless it misses them all for a second.
    void WaitForAWriteToBegin() const
    {
        const auto deadline = std::chrono::steady_clock::now() + 1s;
        while (!std::filesystem::exists(options.dataFolder / "save.json.tmp") &&
               std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
    }
};

TEST_F(Killing, AgainAndAgainLeavesASaveThatLoadsAndHasLostNothing)
{
    LaunchPartWay(0.1f);
    Quit();
    Json before = ReadSave(), lastGood = ReadLastGood();
    for (int kill = 0; kill < 4 * rounds && !HasFailure(); ++kill) {
        Testing::Program game({"--headless", "--scene", "autoplay", "--data-dir", options.dataFolder, "--seed",
                               std::to_string(random.NextBits())},
                              options.dataFolder / "log");
        // Every third kill comes in the start, while the last good copy may be being written.
        const bool inTheStart = kill % 3 == 2;
        if (inTheStart)
            std::this_thread::sleep_for(random.Range(0, 400'000) * 1us);
        else {
            ASSERT_TRUE(WaitForWrites(1, 5min)) << game.Output();
            // A slow machine is killed earlier in its play, which is as good a moment as any.
            WaitForWrites(random.Range(0, 20), 6s);
            if (kill % 2 == 0)
                WaitForAWriteToBegin();
            else
                std::this_thread::sleep_for(random.Range(0, 20'000) * 1us);
        }
        game.Signal(SIGKILL);
        ASSERT_EQ(game.Wait(), 128 + SIGKILL) << game.Output();
        EXPECT_THAT(game.Output(), ::testing::Not(::testing::HasSubstr("error: ")));

        // The start keeps the save that it has loaded whole as the last good copy, before it first writes.
        const Json kept = ReadLastGood();
        EXPECT_TRUE(kept == before || (inTheStart && kept == lastGood)) << "at kill " << kill;
        lastGood = kept;
        const Json after = ReadSave();
        for (const auto& [key, value] : before.AsObject()) {
            const Json* now = after.Find(key);
            ASSERT_TRUE(now) << key << " is gone after kill " << kill;
            EXPECT_TRUE(!IsProgress(key) || Amount(*now) >= Amount(value)) << key << " fell at kill " << kill;
        }
        before = after;
    }
    Relaunch();
    EXPECT_TRUE(PlayerCanWalk());
}

TEST_F(Killing, AtNoMomentOfAClaimDoesTheFileHoldARewardTwiceOrNotAtAll)
{
    LaunchArena();
    const auto gemsOnDisk = [this] {
        const Json save = ReadSave();
        double gems = save.Find("GEMS")->AsDouble();
        for (const Json& reward : save.Find(Loot::PendingRewards::SaveKey)->AsArray())
            gems += reward.Find("amount")->AsDouble();
        return gems;
    };
    Service<Loot::PendingRewards>::Require().Enqueue(std::make_shared<Loot::GemsLoot>(30));
    RunFor(0.5f);

    CurrenciesModel& wallet = *Service<PlayerController>::Require().wallet;
    wallet.OnChanged.Subscribe(scope, [&](const std::string&) { EXPECT_EQ(gemsOnDisk(), 30); });
    ui.Tap("Claim");
    EXPECT_EQ(wallet["GEMS"], 30);
    EXPECT_EQ(ReadSave().Find("GEMS")->AsDouble(), 30);
    EXPECT_EQ(gemsOnDisk(), 30);
}

} // namespace
