/*
 * Checks the wallet, the constructions and the small look-up models against a started root and the
 * test configuration. A test starts the root, changes a model and then reads the model, the
 * recorded saves or the log. A change outlives RestartRoot only if it was saved first, and models
 * are fetched again after a restart. Coin balances start from the configured 100, on which the
 * later sums rest. The last test needs no root: it feeds broken text straight to the configuration
 * loader.
 */
#include "legacy/core/ModelCreationList.h"
#include "legacy/models/LegacyModelsTest.h"
#include "legacy/models/simple/ConstructionsModel.h"
#include "legacy/models/simple/CurrenciesModel.h"
#include "legacy/models/simple/DropsModel.h"
#include "legacy/models/simple/MinimapModels.h"

#include <cmath>

namespace Content::Scripts::DataModels {
namespace {

using Testing::LegacyModelsTest;
using Availability = Constructions::ConstructionUpgradeAvailability::AvailabilityType;
using SimpleModelsTest = LegacyModelsTest;

TEST_F(SimpleModelsTest, TheWalletStartsFromItsConfigurationAndKeepsWhatWasSaved)
{
    StartRoot();
    auto& coin = Model<CurrenciesModel>().Coin();
    EXPECT_EQ(coin.Amount(), 100);
    EXPECT_EQ(coin.MaxAmount(), std::numeric_limits<double>::max());
    EXPECT_FALSE(coin.IsMaxedOut());
    coin.AddCurrency(20, true);
    RestartRoot();
    EXPECT_EQ(Model<CurrenciesModel>().Coin().Amount(), 120);
    EXPECT_EQ(Utils::Price::BalanceProvider()("coin"), 120);
    // A currency that the wallet does not hold is reported as -1, which tells it apart from an
    // empty balance of 0.
    EXPECT_EQ(Utils::Price::BalanceProvider()("gem"), -1);
}

TEST_F(SimpleModelsTest, ACurrencyRefusesNegativeValuesStopsAtZeroAndAtItsCap)
{
    StartRoot();
    auto& saves = RecordSaves();
    auto& coin = Model<CurrenciesModel>().Coin();
    coin.AddCurrency(-5, true);
    EXPECT_TRUE(WasLogged("value must be non negative"));
    // Subtracting zero changes nothing, so no save follows although the flag asks for one.
    coin.SubtractCurrency(0, true);
    EXPECT_EQ(saves.count, 0);
    EXPECT_EQ(coin.Amount(), 100);

    // 100 - 130 would be -30, but the balance stops at 0. The false flag keeps this change out of
    // the save count.
    coin.SubtractCurrency(130, false);
    EXPECT_EQ(coin.Amount(), 0);
    EXPECT_EQ(saves.count, 0);

    // A multiplier brings the coin's cap down to a little under 128.
    coin.stats.RegisterStat(
        coin.Lifetime(), Stats::StatParameters::MaxAmount, Stats::StatType::Mult, [] { return std::ldexp(1.0, -1017); },
        Stats::StatInfos::Initial());
    // The starting limit is the largest double, just under 2^1024; times 2^-1017 it falls just
    // under 2^7 = 128. The sums below need that: 90 fits, while 90 + 100 = 190 is cut to the cap.
    const double cap = coin.MaxAmount();
    ASSERT_LT(cap, 128);
    coin.AddCurrency(90, true);
    coin.AddCurrency(100, true);
    EXPECT_EQ(coin.Amount(), cap);
    EXPECT_TRUE(coin.IsMaxedOut());
    // Both additions are saved, also the one that the cap cut short.
    EXPECT_EQ(saves.count, 2);
}

TEST_F(SimpleModelsTest, APriceIsPaidOnlyWhenCoveredAndAnUnknownCurrencyIsAnError)
{
    StartRoot();
    auto& wallet = Model<CurrenciesModel>();
    wallet.Coin().SubtractCurrency(80, false);
    auto& saves = RecordSaves();
    EXPECT_FALSE(wallet.HasEnough(Utils::Price("coin", 30)));
    // 20 coins do not cover 30, so Waste takes nothing at all and does not save.
    wallet.Waste(Utils::Price("coin", 30));
    EXPECT_EQ(wallet.Coin().Amount(), 20);
    EXPECT_TRUE(wallet.HasEnough(Utils::Price()));
    // No balance covers a NaN price, while the empty price above asks for nothing and is covered.
    EXPECT_FALSE(wallet.HasEnough(Utils::Price("coin", std::nan(""))));
    EXPECT_THROW(wallet.HasEnough(Utils::Price("gem", 1)), std::logic_error);
    // Unlike HasEnough, AddForAll passes over the unknown gem part and still adds the coins: 20 +
    // 5, then 5 more for the plain number, gives 30.
    wallet.AddForAll(Utils::Price({{"gem", 5}, {"coin", 5}}));
    wallet.AddForAll(5);
    EXPECT_EQ(wallet.Coin().Amount(), 30);
    wallet.Waste(Utils::Price("coin", 30));
    EXPECT_EQ(wallet.Coin().Amount(), 0);
    // Two additions and the one payment that went through; the refused payment is not among them.
    EXPECT_EQ(saves.count, 3);
}

TEST_F(SimpleModelsTest, AConstructionIsRaisedWithCoinsAndItsNewLevelIsSaved)
{
    StartRoot();
    auto& bed = Model<ConstructionsModel>().Get("bed");
    EXPECT_EQ(bed.Level(), 1);
    EXPECT_EQ(bed.MinimapItemKey(), "bed_mark");
    EXPECT_EQ(bed.ConstructionsType(), Data::Scripts::ConstructionsType::Bed);
    auto& coin = Model<CurrenciesModel>().Coin();
    coin.SubtractCurrency(70, false);
    std::vector<std::pair<double, int>> saved;
    // Notes balance and level together at each save. The last pair must hold both the payment and
    // the new level, 30 - 20 = 10 coins at level 2, or a restart would find the coins gone and the
    // old level.
    RecordSaves([&] { saved.emplace_back(coin.Amount(), bed.Level()); });

    // 30 coins against the step from 1 to 2, which costs 20.
    EXPECT_EQ(bed.UpgradePrice(), Utils::Price("coin", 20));
    EXPECT_TRUE(bed.TryUpgrade());
    EXPECT_EQ(bed.Level(), 2);
    ASSERT_FALSE(saved.empty());
    EXPECT_EQ(saved.back(), (std::pair{10.0, 2})) << "the bought level is on the disk";

    const auto& short_ = bed.UpgradeAvailability();
    EXPECT_EQ(short_.Type, Availability::NotEnoughCurrencies);
    // The whole price of the next step is reported, not the 20 coins that are missing from the 10
    // at hand.
    EXPECT_EQ(*short_.NotEnoughCurrencies, Utils::Price("coin", 30));
    EXPECT_FALSE(bed.TryUpgrade());

    // Writes the level cell directly, past payment and saving. The check after the restart relies
    // on this change being unsaved.
    bed.Data().Level->SetValue(10);
    EXPECT_TRUE(bed.IsMax());
    EXPECT_EQ(bed.UpgradeAvailability().Type, Availability::AtMaxLvl);
    EXPECT_FALSE(bed.TryUpgrade());
    EXPECT_TRUE(WasLogged("model bed on upgrade construction"));
    // A kill now: the level that was bought survives, the unsaved change does not.
    RestartRoot();
    EXPECT_EQ(Model<ConstructionsModel>().Get("bed").Level(), 2);
}

TEST_F(SimpleModelsTest, TheMinimapModelsFindTheActiveLocationAndItsMap)
{
    StartRoot();
    auto& locations = Model<LocationsModel>();
    EXPECT_EQ(locations.ActiveLocation()->Key(), "home");
    locations.Get("dojo").IsActive = true;
    EXPECT_EQ(locations.ActiveLocation()->Key(), "dojo");
    EXPECT_EQ(locations.ActiveLocation()->Map().Key(), "dojo_map");
    EXPECT_EQ(locations.Get("street").Map().SizeDelta(), Engine::Vec2(512, 256));
    EXPECT_EQ(locations.Get("street").LocationSize().width, 0);
    EXPECT_TRUE(Model<MapItemsModel>().Get("npc_mark").CanRotate());
    EXPECT_EQ(Model<MapItemsModel>().Get("bed_mark").Scale(), 0.5f);
    EXPECT_EQ(Model<DropsModel>().Get("quest_reward").RewardKeys(),
              (std::vector<std::string>{"coin_small", "item_ring"}));
    EXPECT_EQ(Model<DropsModel>().Get("quest_reward").GetQuantity("item_ring"), 1);
}

TEST_F(SimpleModelsTest, AConfigurationMistakeNamesItsFileAndPlace)
{
    const auto read = [](std::string_view text) {
        Data::Scripts::ModelConfigLoader::ReadConstructions(
            Engine::AssetNode(Engine::Json::Parse(text), "legacy/constructions.json"));
    };
    // In order: an unknown construction type, a field name with a lower-case k where
    // minimapItemKey is meant, and an entry without its key.
    const char* mistakes[] = {
        R"({"entries": [{"key": "bed", "constructionType": "Tent"}]})",
        R"({"entries": [{"key": "bed", "minimapItemkey": "x"}]})",
        R"({"entries": [{"minimapItemKey": "x"}]})",
    };
    for (const char* mistake : mistakes) {
        try {
            read(mistake);
            // Reached only if reading did not throw. An exception of another type is not caught
            // here and fails the test too.
            ADD_FAILURE() << mistake;
        } catch (const Engine::AssetError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("legacy/constructions.json")) << mistake;
        }
    }
}

} // namespace
} // namespace Content::Scripts::DataModels
