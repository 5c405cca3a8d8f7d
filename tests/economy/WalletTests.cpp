/*
 * Checks a wallet through its balances, its change signal and the save it writes, then checks the
 * bundles of amounts that it is paid with. Each test builds its own wallet, and the number given
 * to it is the gold it starts with when no saved balance exists. Restart, WriteSave and Boot put a
 * save in place, so the wallet that is to read it has to be built after them.
 */
#include "economy/wallet/CurrenciesModel.h"
#include "support/game/GameTest.h"

namespace Vardello {
namespace {

using WalletTest = Testing::GameTest;

TEST_F(WalletTest, BalancesStayBetweenZeroAndTheirCapAndAreSaved)
{
    {
        CurrenciesModel wallet(20);
        int changes = 0;
        wallet.OnChanged.Subscribe(scope, [&] { ++changes; });

        wallet.Add("GOLD", 0);
        EXPECT_TRUE(wallet.Spend("GOLD", -5));
        EXPECT_FALSE(wallet.Spend("GOLD", 21));
        EXPECT_FALSE(wallet.Spend("UNHEARD_OF", 1));
        EXPECT_EQ(changes, 0);

        // Each of these four calls counts as a change, even the second shard Add, which finds the
        // balance already at its cap of 150. Taking 50 from 20 gold leaves 0, not -30.
        wallet.Add("GOLD", -50);
        wallet.Add("SHARD_JOKER_EPIC", 155);
        wallet.Add("SHARD_JOKER_EPIC", 10);
        wallet.Add("UNHEARD_OF", 1000);
        EXPECT_EQ(changes, 4);
    }
    Restart();

    // The saved balance of 0 wins over the starting 20.
    const CurrenciesModel wallet(20);
    EXPECT_EQ(wallet["GOLD"], 0);
    EXPECT_EQ(wallet["SHARD_JOKER_EPIC"], 150);
    EXPECT_EQ(wallet.GetFull("SHARD_JOKER_EPIC").rarity, CurrencyRarity::Epic);
    EXPECT_EQ(ReadSave().Find("UNHEARD_OF")->AsDouble(), 1000);
    EXPECT_NE(ReadSave().Find("SHARD_COMBO_BASIC"), nullptr);
    EXPECT_EQ(ReadSave().Find("NONE"), nullptr);
}

TEST_F(WalletTest, ABundleIsPaidWholeOrNotAtAll)
{
    CurrenciesModel wallet(9);
    const Cost twice{{"GOLD", 5}, {"GOLD", 5}};
    EXPECT_EQ(Cost({{"GOLD", 5}, {"GEMS", 1}, {"GOLD", 2}}).ToDictionary(),
              (std::map<std::string, double, std::less<>>{{"GEMS", 1}, {"GOLD", 7}}));
    EXPECT_FALSE(wallet.Spend(twice));
    EXPECT_FALSE(wallet.Spend(Cost{{"GOLD", 5}, {"GEMS", 1}}));
    // The lines sum to 7, which 9 gold would cover, yet the bundle is refused: a negative line
    // does not help to pay for the 12.
    EXPECT_FALSE(wallet.Spend(Cost{{"GOLD", 12}, {"GOLD", -5}}));
    EXPECT_TRUE(wallet.Spend(Cost::Gold(0)));
    EXPECT_EQ(wallet["GOLD"], 9);

    wallet.Add(Cost::Gold(1));
    EXPECT_TRUE(wallet.Spend(twice));
    EXPECT_EQ(wallet["GOLD"], 0);
}

TEST_F(WalletTest, SurvivesNonsenseInTheSave)
{
    WriteSave(
        R"({"GOLD": -40, "GEMS": [1], "KEY_TEST": 1.7e308, "SHARD_JOKER_RARE": 1e308, "SHARD_COMBO_BASIC": "NaN"})");
    Boot();
    CurrenciesModel wallet;
    // Twice 1.7e308 is beyond the largest double, about 1.8e308, so a plain sum would be infinite.
    wallet.Add("KEY_TEST", 1.7e308);

    EXPECT_EQ(wallet["GOLD"], 0);
    EXPECT_EQ(wallet["GEMS"], 0);
    EXPECT_EQ(wallet["SHARD_COMBO_BASIC"], 0);
    EXPECT_EQ(wallet["SHARD_JOKER_RARE"], 150);
    EXPECT_TRUE(std::isfinite(wallet["KEY_TEST"]));
}

TEST_F(WalletTest, PricesAreWrittenAsRichText)
{
    CurrenciesModel wallet(7);
    wallet.Add("SHARD_JOKER_RARE", 3.7);
    // The two gold lines merge into one price of 10, and gold stays ahead of gems as it was added.
    const Cost mixed = Cost::Gold(4) + CurrencyAmount{"GEMS", 2} + Cost::Gold(6);
    const Cost jokers = Cost::Single("SHARD_JOKER_RARE", 8);

    EXPECT_EQ(Cost::Gold(25).ToFormattedString(), "25 <sprite name=GOLD>");
    EXPECT_EQ(Cost::Gold(0).ToFormattedString({.emptyPricePlaceholder = "Free"}), "Free");
    EXPECT_EQ(mixed.ToFormattedString({.withBalance = true, .withLeftIcon = true}, &wallet),
              "<sprite name=GOLD> 7/10<space=10><sprite name=GEMS> 0/2");
    EXPECT_EQ(jokers.ToFormattedString({.withMaxAmount = true}, &wallet), "8 (max 150) <sprite name=SHARD_JOKER_RARE>");
    EXPECT_EQ(jokers.ToProgressString(wallet), "<sprite name=SHARD_JOKER_RARE> 3/8");
}

} // namespace
} // namespace Vardello
