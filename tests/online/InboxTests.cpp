/*
 * Follows rewards from the backend into the game: a status poll says that some are waiting, the
 * list is fetched, their gems go into the pending loot queue, and only then is each reward claimed
 * on the server. The wallet grows later, when the player takes the loot in its window. The tests
 * script the three answers and look at the queue, the claims received and the log. Network answers
 * are awaited with PumpUntil, while polls and retries come due only when a test steps the clock.
 */
#include "combat/units/PlayerController.h"
#include "economy/loot/PendingRewards.h"
#include "economy/wallet/CurrenciesModel.h"
#include "engine/platform/Platform.h"
#include "online/TestBackend.h"
#include "online/backend/BackendApi.h"
#include "online/backend/IAPBootstrap.h"
#include "online/backend/RewardsInbox.h"
#include "support/game/GameTest.h"

namespace Testing {
namespace {

using namespace Vardello;
using namespace ::testing;
using Quillmore::RewardsInbox::IRewardsInboxService;

constexpr const char* StatusPath = "/api/user/status";
constexpr const char* ListPath = "/api/rewards/get-all-unclaimed";
constexpr const char* ClaimPath = "/api/rewards/set-claimed";
constexpr const char* FiftyGems = R"({"rewardId": "r1", "items": [{"sku": "gems", "quantity": 50}]})";

class Inbox : public GameTest {
protected:
    // Takes the reward objects without their brackets, joined by commas. The status has to say
    // that rewards are waiting, since that is what leads the inbox to fetch the list.
    void ListRewards(const std::string& rewards)
    {
        backend.Script(StatusPath, {{200, R"({"hasUnclaimedRewards": true})"}});
        backend.Script(ListPath, {{200, R"({"rewards": [)" + rewards + "]}"}});
    }

    /// For tests that count requests: neither a login nor a slow scene load adds a retry.
    void LaunchThenConnect()
    {
        LaunchArena();
        backend.requiresLogin = false;
        // The game was launched without an address and so plays offline; the new settings must be
        // in place before the bootstrap reads them.
        Platform::Configure(options.dataFolder, options.settings.Set("backendUrl", backend.Url()), true);
        Mediation::IAP::IAPBootstrap::Bootstrap();
    }

    // Settling afterwards lets the client handle the last answer before the test looks at its
    // effects. A failed ASSERT here leaves only this helper, not the calling test.
    void AwaitCalls(const char* path, std::size_t count)
    {
        ASSERT_TRUE(PumpUntil(*runtime, [&] { return backend.Calls(path).size() >= count; })) << path;
        Settle(*runtime);
    }

    static std::vector<double> QueuedAmounts()
    {
        std::vector<double> amounts;
        for (const Loot::LootPtr& loot : Service<Loot::PendingRewards>::Require().Queue())
            amounts.push_back(loot->amount);
        return amounts;
    }

    TestBackend backend;
};

TEST_F(Inbox, ARewardArrivesAsGemsAndIsClaimed)
{
    // Only the 50 and the 2.5 are paid. The sku is compared with regard to case, negative and
    // non-finite quantities are dropped, and gems nested in a box are not unpacked. The second
    // reward has no items but must still be claimed.
    ListRewards(R"({"rewardId": "r1", "reason": "gift", "items": [
        {"sku": "gems", "quantity": 50}, {"sku": "Gems", "quantity": 7}, {"sku": "gems", "quantity": -9},
        {"sku": "gems", "quantity": "NaN"}, {"sku": "gems", "quantity": "Infinity"},
        {"sku": "box", "nestedItems": [{"sku": "gems", "quantity": 8}]}, {"sku": "gems", "quantity": 2.5}]},
        {"rewardId": "empty"})");
    options.settings.Set("backendUrl", backend.Url());
    LaunchArena();
    const CurrenciesModel& wallet = *Service<PlayerController>::Require().wallet;
    // Read before the loot is taken, as queued gems are not yet in the wallet.
    const double before = wallet.Get("GEMS");
    // A claim made during another request's login is refused and made again, and a third attempt waits for the clock.
    const auto acceptedClaims = [&] {
        std::vector<std::string> bodies;
        for (const TestBackend::Call& call : backend.Calls(ClaimPath))
            if (call.authorization)
                bodies.push_back(call.body);
        return bodies;
    };
    const auto isClaimed = [&] {
        return acceptedClaims().size() >= 2 && Service<IRewardsInboxService>::Require().Rewards().empty();
    };
    // Each pass first waits for the network and then moves the clock by a quarter second. Sixteen
    // passes add up to four seconds at most, less than the five between polls.
    for (int wait = 0; wait < 16 && !PumpUntil(*runtime, isClaimed, 1); ++wait)
        runtime->Step(0.25);
    Settle(*runtime);

    EXPECT_THAT(QueuedAmounts(), ElementsAre(50, 2.5));
    EXPECT_THAT(acceptedClaims(), UnorderedElementsAre(R"({"rewardId":"r1"})", R"({"rewardId":"empty"})"));
    EXPECT_THAT(backend.Calls(TestBackend::LoginPath).at(0).body, HasSubstr("gm_dravimo"));
    EXPECT_TRUE(WasLogged("[Inbox] Unknown reward sku 'Gems' — skipped"));
    EXPECT_TRUE(WasLogged("[Inbox] Invalid quantity -9"));
    EXPECT_THAT(Service<IRewardsInboxService>::Require().Rewards(), IsEmpty());

    RunFor(2);
    ui.Tap("LootRewardWindow/Claim");
    RunFor(1);
    EXPECT_EQ(wallet.Get("GEMS"), before + 52.5);
}

TEST_F(Inbox, ARewardIsPaidOnceHoweverOftenItIsListedBeforeItsClaimLands)
{
    ExpectError("[409]");
    // Two claims fail, so the reward stays listed and is met again by the next poll.
    backend.Script(ClaimPath, {{409}, {409}, {200}});
    // The same reward twice within one answer must also pay only once.
    ListRewards(std::string(FiftyGems) + "," + FiftyGems);
    LaunchThenConnect();
    AwaitCalls(ClaimPath, 1);
    // Brings on the next poll, with the first claim still refused.
    runtime->Step(5);
    AwaitCalls(ListPath, 2);
    AwaitCalls(ClaimPath, 2);
    EXPECT_THAT(QueuedAmounts(), ElementsAre(50));

    // The claim now overtakes an answer that still lists the reward.
    IRewardsInboxService& inbox = Service<IRewardsInboxService>::Require();
    // Holds back a list that names the reward until the third claim has succeeded and the inbox is
    // empty. The reward's id must be remembered beyond that point, or the late answer would pay
    // another 50.
    backend.Hold(ListPath);
    const TaskHandle refresh = StartTask(scope, inbox.RefreshRewards());
    runtime->Step(1);
    ASSERT_TRUE(PumpUntil(*runtime, [&] { return inbox.Rewards().empty(); }));
    backend.Release();
    ASSERT_TRUE(PumpUntil(*runtime, [&] { return !refresh.IsRunning(); }));
    EXPECT_THAT(QueuedAmounts(), ElementsAre(50));
}

TEST_F(Inbox, ABadAnswerIsOnlyNotedAndThePollComesAgainInFiveSeconds)
{
    backend.Script(StatusPath, {{200, ""}, {200, R"({"hasUnclaimedRewards": true})"}});
    // The quantity is an object, which makes the answer unreadable. What could not be read must
    // not be claimed, or the player would lose it.
    backend.Script(ListPath,
                   {{200, R"({"rewards": [{"rewardId": "r1", "items": [{"sku": "gems", "quantity": {}}]}]})"}});
    LaunchThenConnect();
    ASSERT_TRUE(PumpUntil(*runtime, [&] { return WasLogged("Failed to get user status from backend"); }));
    // 4.9 seconds bring no second poll; the 0.1 that follows completes the five.
    runtime->Step(4.9);
    Settle(*runtime);
    EXPECT_THAT(backend.Calls(StatusPath), SizeIs(1));

    runtime->Step(0.1);
    AwaitCalls(ListPath, 1);
    EXPECT_THAT(QueuedAmounts(), IsEmpty());
    EXPECT_THAT(backend.Calls(ClaimPath), IsEmpty());
}

TEST_F(Inbox, WithoutAQueueARewardStaysOnTheServer)
{
    ListRewards(FiftyGems);
    LaunchThenConnect();
    // Taken away before the answers are handled. A claim follows only a reward that was queued, so
    // the server keeps this one for a later session.
    Service<Loot::PendingRewards>::Set(nullptr);
    ASSERT_TRUE(PumpUntil(*runtime, [&] { return WasLogged("reward r1 retained on server"); }));
    Settle(*runtime);
    EXPECT_THAT(backend.Calls(ClaimPath), IsEmpty());
}

TEST_F(Inbox, WithoutAnAddressTheGamePlaysOffline)
{
    LaunchArena();
    RunFor(2);
    EXPECT_TRUE(WasLogged("playing offline"));
    // Without an address the backend is never initialised, so no poll runs or fails, while
    // analytics still reports the start.
    EXPECT_FALSE(Quillmore::Backend::BackendApi::IsInitialized());
    EXPECT_FALSE(WasLogged("Failed to get user status"));
    EXPECT_TRUE(WasLogged("[Analytics] game_start: {"));
}

} // namespace
} // namespace Testing
