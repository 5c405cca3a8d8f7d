/*
 * Plays the rewarded-ad offer in a running game, from its timed appearance on the HUD to the loot
 * it puts in the pending queue. A tap on the offer starts the local ad kit's placeholder ad, and
 * only a fully watched ad adds loot; with no ad service at all the tap pays directly. The later
 * tests call the pieces behind an offer on their own: the roll of its kind, the amount computed
 * from income rates, and the order in which those rates fall back.
 */
#include "combat/units/PlayerController.h"
#include "economy/loot/PendingRewards.h"
#include "economy/potions/HealthPotion.h"
#include "economy/shop/ShopBalance.h"
#include "economy/wallet/CurrenciesModel.h"
#include "engine/core/Random.h"
#include "engine/platform/kits/LocalAdKit.h"
#include "engine/platform/kits/VendorKits.h"
#include "engine/ui/Icons.h"
#include "foundation/services/EnumNames.h"
#include "foundation/text/FormatUtils.h"
#include "online/ads/AdOffer.h"
#include "online/ads/RewardedAdSystem.h"
#include "online/mediation/AdsService.h"
#include "support/game/GameTest.h"
#include "ui/hud/hud/HudWindow.h"

namespace Testing {
namespace {

using namespace Vardello;
using namespace Vardello::Ads;
using namespace ::testing;
using enum AdRewardType;

class AdOffers : public GameTest {
protected:
    static const Loot::LootList& Queue() { return Service<Loot::PendingRewards>::Require().Queue(); }

    // A curve with a single point gives the same rates at whatever power the player has.
    static std::shared_ptr<AdRewardCurve> FlatCurve(AdRewardCurve::Point rates)
    {
        return std::make_shared<AdRewardCurve>(AdRewardCurve{{rates}});
    }

    // The second of running time lets the HUD put the offer on screen before a test taps it.
    void ForceOffer()
    {
        Service<RewardedAdSystem>::Require().ShowAdNow();
        RunFor(1);
    }

    /// Long frames, to pass minutes quickly.
    void Skip(int seconds)
    {
        for (int frame = 0; frame < seconds * 4; ++frame)
            runtime->Step(0.25);
    }
};

TEST_F(AdOffers, AWatchedAdPaysWhatWasOffered)
{
    Launch();
    RunFor(1);
    ForceOffer();
    Screenshot("ad_offer");
    // Read before the tap, because the offer is gone once the ad has paid.
    const std::string promised = ui.TextOf("Offer/Amount");
    ui.Tap("Offer/Button");
    const float gameTime = Time::Now();
    RunFor(1.5f);
    Screenshot("ad_running");
    // At most 3.5 seconds are left of an ad that ends within five, so the countdown does not round
    // down.
    EXPECT_EQ(ui.TextOf("Countdown"), "4");
    RunFor(3.5f);
    Screenshot("ad_finished");
    // The game clock stands still while the ad is up, so the two readings must match exactly.
    EXPECT_EQ(Time::Now(), gameTime);

    ui.Tap("PlaceholderAd/Done");
    ASSERT_THAT(Queue(), SizeIs(1));
    EXPECT_EQ(FormatUtils::Format(Queue()[0]->amount), promised);
    RunFor(1.5f);
    Screenshot("ad_paid");
    EXPECT_GT(Time::Now(), gameTime);
    EXPECT_FALSE(ui.IsVisible("Offer/Button"));
}

TEST_F(AdOffers, AnAdLeftEarlyPaysNothingButOneWatchedSurvivesAQuit)
{
    LaunchArena();
    ForceOffer();
    ui.Tap("Offer/Button");
    RunFor(LocalAdKit::AdSeconds - 0.5f);
    ui.Tap("PlaceholderAd/Close");
    // An abandoned ad brings the next offer after about 20 seconds: nothing at 19, a button at 21.
    Skip(19);
    EXPECT_THAT(Queue(), IsEmpty());
    EXPECT_FALSE(ui.IsVisible("Offer/Button"));

    Skip(2);
    ui.Tap("Offer/Button");
    // The ad runs to its end but is never closed by a tap; the reward must still be in the queue
    // of the next session.
    RunFor(LocalAdKit::AdSeconds);
    Relaunch();
    EXPECT_THAT(Queue(), SizeIs(1));
}

TEST_F(AdOffers, OffersKeepTheirScheduleAndWaitForTheHud)
{
    LaunchArena();
    // Each pair is a stretch of seconds and what shows at its end. Summed up, the checks fall at
    // 89, 91, 99, 101, 119, 122 and 132 seconds, which fits offers that appear at about 90 and 120
    // and last ten seconds each.
    for (const auto& [seconds, isOffered] :
         {std::pair{89, false}, {2, true}, {8, true}, {2, false}, {18, false}, {3, true}, {10, false}}) {
        Skip(seconds);
        EXPECT_EQ(ui.IsVisible("Offer/Button"), isOffered) << "at " << Time::Now();
    }
    UI::HudWindow& hud = Service<UI::HudWindow>::Require();
    // Closed from about 132 to 172 seconds, across the time the next offer is due near 150. The
    // check comes nine seconds after reopening, just inside the ten that an offer lasts.
    hud.Close();
    Skip(40);
    hud.Open();
    Skip(9);
    EXPECT_TRUE(ui.IsVisible("Offer/Button"));
}

TEST_F(AdOffers, ATapDoesNothingWithoutAnAdAndPaysAtOnceWithoutAService)
{
    LaunchArena();
    // The cast to a reference throws if the kit in use is not the local one, so the test cannot go
    // on with a switch that has no effect.
    dynamic_cast<LocalAdKit&>(*Kits().ads).failLoads = true;
    ForceOffer();
    ui.Tap("Offer/Button");
    EXPECT_TRUE(ui.IsVisible("Offer/Button"));
    EXPECT_FALSE(ui.IsVisible("Countdown"));
    EXPECT_THAT(Queue(), IsEmpty());

    Service<Mediation::Ads::AdsService>::Set(nullptr);
    std::string rewardedStat;
    RewardedAdSystem::OnStatAdRewarded().Subscribe(scope, [&](std::string_view stat) { rewardedStat = stat; });
    std::uint64_t seed = 0;
    // Looks for a seed whose first roll is HP, then seeds again so that the offer makes the same
    // roll. This holds only while nothing else draws a random number between the seeding and that
    // roll.
    do
        SeedRandom(++seed);
    while (AdOffer::RollRewardType() != HP);
    SeedRandom(seed);
    ForceOffer();
    ui.Tap("Offer/Button");
    EXPECT_THAT(Queue(), SizeIs(1));
    EXPECT_EQ(rewardedStat, "HP");
}

TEST_F(AdOffers, AmountsFollowTheIncome)
{
    LaunchArena();
    // Legs and hands get the same rate of 50 below but differ in experience: with none the hands
    // pay 300, and with 5000 the legs pay 1000.
    Player().stats.hp.SetExp(0);
    Player().stats.hands.SetExp(0);
    Player().stats.legs.SetExp(5000);
    const double potions = Player().healthPotion->MaxCharges();
    // Amounts stay between 1 and 1e9. Doubling comes before rounding, and halves go to the even
    // number: at 1.5 per minute HP comes to 4.5, which gives 4, yet doubled it is exactly 9, not
    // 8; at 2.5 it comes to 7.5, which gives 8. Energy and potions do not double.
    const struct {
        AdRewardType type;
        AdRewardCurve::Point rates;
        double plain, doubled;
    } cases[] = {
        {AdRewardType::Gold, {.goldPerMin = 100}, 240, 480},
        {AdRewardType::Gold, {.goldPerMin = 0.01f}, 1, 1},
        {AdRewardType::Gold, {.goldPerMin = 1e20f}, 1e9, 1e9},
        {Energy, {}, 100, 100},
        {HP, {.hpExpPerMin = 1.5f}, 4, 9},
        {HP, {.hpExpPerMin = 2.5f}, 8, 15},
        {HP, {.hpExpPerMin = 0.01f}, 1, 1},
        {Hands, {.handsPerMin = 50}, 300, 600},
        {Legs, {.legsPerMin = 50}, 1000, 2000},
        {Potion, {}, potions, potions},
    };
    for (const auto& each : cases) {
        IncomeRates rates;
        rates.rewardCurve = FlatCurve(each.rates);
        EXPECT_EQ(AdOffer::ComputeRewardAmount(each.type, false, rates), each.plain);
        EXPECT_EQ(AdOffer::ComputeRewardAmount(each.type, true, rates), each.doubled);
    }
}

TEST_F(AdOffers, EveryKindHasAnIconALabelAndItsLoot)
{
    LaunchArena();
    // Indexed by the enum's value, so the rows must keep the order of AdRewardType and a new kind
    // needs a row here. The amount 12.75 shows up as 12 in the keys, cut off and not rounded.
    const std::pair<const char*, const char*> expected[] = {
        {"gold_12", "GOLD"}, {"energy_12", "energy"}, {"hp_12", "HP"},     {"hands_12", "Hands"},
        {"legs_12", "Legs"}, {"spin_12", "Spin"},     {"jump_12", "Jump"}, {"potion_12", "health_potion"}};
    for (const AdRewardType type : EnumNames<AdRewardType>::All()) {
        const AdOffer offer{type, 12.75};
        const auto& [label, stackKey] = expected[static_cast<int>(type)];
        EXPECT_TRUE(Icons::Has(offer.IconKey()));
        EXPECT_EQ(offer.Label(), label);
        EXPECT_THAT(offer.ToLoot()->StackKey(), HasSubstr(stackKey));
    }
}

TEST_F(AdOffers, OnlyWhatThePlayerCanUseIsRolled)
{
    LaunchArena();
    // A kind that was never rolled has no entry, and the map sorts by enum value, so ElementsAre
    // checks both which kinds occur and their order. Over 5000 rolls a share of 0.4 strays by
    // about 0.007, well within the 0.03 allowed.
    const auto shares = [] {
        std::map<AdRewardType, double> rolled;
        for (int roll = 0; roll < 5000; ++roll)
            rolled[AdOffer::RollRewardType()] += 1.0 / 5000;
        return rolled;
    };
    const auto share = [](AdRewardType type, double part) { return Pair(type, DoubleNear(part, 0.03)); };
    EXPECT_THAT(shares(),
                ElementsAre(share(AdRewardType::Gold, 0.4), share(Energy, 0.2), share(HP, 0.2), share(Hands, 0.2)));
    // With full charges the potion's 0.2 goes to gold, which makes 0.4. One used charge gives it
    // back, and gold drops to 0.2.
    Player().SetHp(1);
    Player().healthPotion->Use(&Player());
    EXPECT_THAT(shares(), IsSupersetOf({share(AdRewardType::Gold, 0.2), share(Potion, 0.2)}));
    // Without a player neither hands nor potions can be rolled, and gold takes both shares: 0.6.
    Service<PlayerController>::Set(nullptr);
    EXPECT_THAT(shares(), ElementsAre(share(AdRewardType::Gold, 0.6), share(Energy, 0.2), share(HP, 0.2)));
}

// No station trains Spin and the shop has no fallback for it, yet it sells packs that are sized by this rate.
TEST_F(AdOffers, TheGamesCurveHasARateForEveryStat)
{
    LaunchArena();
    for (const Ads::AdRewardCurve::Point& row : Ads::AdRewardCurveProvider::Get()->points)
        for (const char* stat : {"Hands", "Legs", "Spin", "Jump", "HP"})
            EXPECT_GT(row.StatPerMin(stat), 0) << stat << " at power " << row.power;
}

TEST_F(AdOffers, WithoutACurveTheRatesFallBackInOrder)
{
    LaunchArena();
    IncomeRates rates;
    // A curve without points answers nothing, which leaves the rates to the wallet and the fixed
    // fallbacks.
    rates.rewardCurve = std::make_shared<AdRewardCurve>();
    rates.WatchWallet();
    // Only gold that comes in counts, neither the 500 spent nor the gems. After 29 seconds that is
    // too short a record and the fallback of 3 holds; at 45 seconds 900 gold make 1200 a minute,
    // and at 600 seconds 90.
    Player().wallet->Add("GOLD", 900);
    Player().wallet->Spend("GOLD", 500);
    Player().wallet->Add("GEMS", 40);
    rates.Advance(29);
    EXPECT_EQ(rates.GetGoldPerMinute(), 3);
    EXPECT_EQ(rates.GetHpExpPerMinute(), 5);
    EXPECT_EQ(rates.GetStatPerMinute("Spin"), Balance::ShopBalance::GetStatRpmFallback("Spin"));
    rates.Advance(16);
    EXPECT_EQ(rates.GetGoldPerMinute(), 1200);
    rates.Advance(555);
    EXPECT_EQ(rates.GetGoldPerMinute(), 90);

    struct Simulator final : IIncomeSimulator {
        double GetGoldPerMinute() const override { return 77; }
        double GetHpExpPerMinute() const override { return 11; }
    };
    // The simulator's 77 goes before the 90 measured from the wallet. The curve goes before both,
    // but only for a rate it sets: it gives 2 for HP, while gold, left out, passes on to the
    // simulator.
    Service<IIncomeSimulator>::Set(std::make_shared<Simulator>());
    rates.rewardCurve = FlatCurve({.hpExpPerMin = 2});
    EXPECT_EQ(rates.GetGoldPerMinute(), 77);
    EXPECT_EQ(rates.GetHpExpPerMinute(), 2);
}

} // namespace
} // namespace Testing
