/*
 * Checks the shop's figures without a game scene: pack sizes worked out from minutes of income,
 * and the income curve with the provider that hands it out.
 */
#include "content/economy/EconomySystems.h"
#include "economy/shop/AdRewardCurve.h"
#include "economy/shop/ShopBalance.h"
#include "economy/shop/ShopItemDef.h"
#include "support/EngineTest.h"

namespace Vardello {
namespace {

using ShopTest = Testing::EngineTest;

TEST_F(ShopTest, PacksAreMinutesOfIncomeRoundedHalfToEven)
{
    const auto resolved = [](float minutes, double rpm, bool isFree) {
        return Shop::StatShopItemDef("id", "icon", "Hands", minutes, 50, 0, isFree, rpm).resolvedAmount;
    };
    const float fallback = Balance::ShopBalance::GetStatRpmFallback("Hands");
    EXPECT_EQ(resolved(30, fallback, false), 33);
    EXPECT_EQ(resolved(30, fallback, true), 1);
    // 5 x 0.5 = 2.5 goes down to 2, while 7 x 0.5 = 3.5 goes up to 4: halves go to the even
    // neighbour.
    EXPECT_EQ(resolved(5, 0.5, false), 2);
    EXPECT_EQ(resolved(7, 0.5, false), 4);

    const Shop::ShopItems gold = Shop::MakeCurrencyItems(5);
    ASSERT_EQ(gold.size(), 4u);
    EXPECT_EQ(gold[0]->id, "free_currencies_1");
    EXPECT_EQ(dynamic_cast<const Shop::CurrencyShopItemDef&>(*gold[2]).rewardAmount, 92);
}

TEST_F(ShopTest, TheIncomeCurveInterpolatesInsideItsRowsAndHoldsOutside)
{
    // Two rows share power 20. At exactly 20 the first gives 200, while beyond it the curve starts
    // from the second, so 30 lies half way from 900 to 1000.
    const Ads::AdRewardCurve curve{{{10, 100, 1}, {20, 200, 3}, {20, 900, 3}, {40, 1000, 3}}};
    for (const auto& [power, gold] : {std::pair{0.f, 100.f}, {15, 150}, {20, 200}, {30, 950}, {99, 1000}})
        EXPECT_FLOAT_EQ(curve.GetGoldPerMin(power), gold) << power;
    EXPECT_FLOAT_EQ(curve.GetStatPerMin("HP", 15), 2);
    EXPECT_EQ(curve.GetStatPerMin("CritDmg", 15), 0);
    EXPECT_EQ(Ads::AdRewardCurve().GetGoldPerMin(5), 0);
}

TEST_F(ShopTest, TheIncomeCurveIsLookedForOncePerRun)
{
    // The miss is remembered, so loading the curve afterwards changes nothing until the restart.
    // The curve must be loaded before the first Get.
    EXPECT_EQ(Ads::AdRewardCurveProvider::Get(), nullptr);
    EXPECT_TRUE(WasLogged("AdRewardCurve not found"));
    Content::LoadAdRewardCurve();
    EXPECT_EQ(Ads::AdRewardCurveProvider::Get(), nullptr);

    Restart();
    Content::LoadAdRewardCurve();
    ASSERT_NE(Ads::AdRewardCurveProvider::Get(), nullptr);
    EXPECT_GT(Ads::AdRewardCurveProvider::Get()->GetGoldPerMin(0), 0);
}

} // namespace
} // namespace Vardello
