/*
 * Checks the slot machine's rules apart from any station: which symbols a spin shows, what they
 * pay and what a station level costs. The odds are measured over many random spins, while the band
 * edges are tested with a fixed roll. Rewards are then worked out from symbols given by hand, so
 * no luck enters there.
 */
#include "economy/slot_trainer/SlotTrainerBalance.h"
#include "support/EngineTest.h"

#include <map>

namespace Vardello::Balance::SlotTrainerBalance {
namespace {

using namespace SlotTrainer;
using enum SlotComboType;
using SlotBalanceTest = Testing::EngineTest;

const Symbols BagSymbols{"Hands", "HP", "energy"};

TEST_F(SlotBalanceTest, ManySpinsMatchTheOdds)
{
    constexpr int Spins = 20000;
    std::map<std::string, double> share;
    for (int i = 0; i < Spins; ++i) {
        const SlotSpinResult spin = CalculateSpinResult(BagSymbols, false);
        for (const std::string& symbol : BagSymbols)
            share[fmt::format("{} x{}", symbol, spin.Count(symbol))] += 1.0 / Spins;
        // First and last alike in a pair means that the odd symbol is in the middle, one of three
        // equally likely places.
        if (spin.comboType == Pair && spin.symbols[0] == spin.symbols[2])
            share["split pair"] += 1.0 / Spins;
    }

    // Jackpots are even among the stats; pairs follow the weights, and put the odd symbol anywhere. The odd symbol of a
    // pair is any other with equal chance, so the rarest symbol is the likeliest to be it.
    EXPECT_NEAR(share["Hands x3"], 0.01, 0.003);
    // The jackpot band of 0.02 is split between the two stats, 0.01 each; energy takes no part in
    // it.
    EXPECT_NEAR(share["HP x3"], 0.01, 0.003);
    EXPECT_EQ(share["energy x3"], 0);
    EXPECT_NEAR(share["Hands x2"], 0.25 * 0.35, 0.007);
    EXPECT_NEAR(share["HP x2"], 0.25 * 0.4, 0.007);
    EXPECT_NEAR(share["energy x2"], 0.25 * 0.25, 0.007);
    EXPECT_NEAR(share["split pair"], 0.25 / 3, 0.007);
    // A spin without a combo shows each symbol once, which gives 0.73. Hands is also the odd
    // symbol in half of the pairs made of something else: 0.25 x 0.65 / 2 = 0.081, about 0.811
    // together.
    EXPECT_NEAR(share["Hands x1"], 0.73 + 0.25 * (1 - 0.35) / 2, 0.005);
    EXPECT_NEAR(share["energy x1"], 0.73 + 0.25 * (1 - 0.25) / 2, 0.005);

    // The guaranteed jackpot, too, ignores the weights.
    constexpr int Forced = 2000;
    // Legs and Hands are the only stats in this set, so each should take half of the forced
    // jackpots.
    int handsJackpots = 0;
    for (int i = 0; i < Forced; ++i)
        handsJackpots += CalculateSpinResult({"Legs", "Hands", "energy"}, true).Count("Hands") == 3;
    EXPECT_NEAR(handsJackpots / double{Forced}, 0.5, 0.04);
}

TEST_F(SlotBalanceTest, TheFirstRollChoosesTheBand)
{
    // The lower edge belongs to the next band: 0.02 is already a pair and 0.27 already nothing.
    // Rolls outside 0 to 1 fall into the outermost bands.
    for (const auto& [roll, type] : {std::pair{-1.f, StatJackpot},
                                     {0.019f, StatJackpot},
                                     {0.02f, Pair},
                                     {0.269f, Pair},
                                     {0.27f, None},
                                     {2.f, None}})
        EXPECT_EQ(CalculateSpinResult(BagSymbols, false, {.next01 = [r = roll] { return r; }}).comboType, type) << roll;
    // With no stat among the symbols there is nothing else to win, so even an empty set gives the
    // energy jackpot.
    EXPECT_EQ(CalculateSpinResult({}, false).comboType, EnergyJackpot);
    EXPECT_EQ(CalculateSpinResult({"energy"}, true).comboType, EnergyJackpot);
    // Unknown names fall back to the first one, even with a roll as high as 0.9.
    EXPECT_EQ(CalculateResultSymbol({"what", "ever"}, 0.9f), "what");
}

TEST_F(SlotBalanceTest, ASpinPaysByStationLevelAndCombo)
{
    // The bag's figures fit a factor on all stats shown: 1.5 for a pair, so one HP worth 2 pays 3,
    // and 3 for a jackpot, so three Hands pay 9. Energy pays 1 a symbol without the factor, except
    // for the 50 of its own jackpot. A symbol the station does not train pays nothing, and neither
    // does an unknown station.
    const struct {
        const char* station;
        int level;
        std::array<const char*, 3> symbols;
        StatDepend reward;
        float energy;
    } cases[] = {
        {"PunchingBag", 1, {"Hands", "HP", "energy"}, {.Hands = 1, .HP = 2}, 1},
        {"PunchingBag", 1, {"Hands", "Hands", "HP"}, {.Hands = 3, .HP = 3}, 0},
        {"PunchingBag", 1, {"Hands", "Hands", "Hands"}, {.Hands = 9}, 0},
        {"PullUpBar", 6, {"energy", "Hands", "energy"}, {.Hands = 9}, 2},
        {"Treadmill", 1, {"HP", "HP", "HP"}, {.HP = 22.5f}, 0},
        {"Treadmill", 1, {"Hands", "Spin", "Legs"}, {.Legs = 1}, 0},
        {"BenchPress", 10, {"energy", "energy", "energy"}, {}, 50},
        {"Sofa", 1, {"Hands", "HP", "Jump"}, {}, 0},
    };
    for (const auto& [station, level, symbols, reward, energy] : cases) {
        SlotSpinResult spin = SlotSpinResult::Create(symbols[0], symbols[1], symbols[2]);
        CalculateRewards(spin, station, level);
        EXPECT_EQ(spin.reward, reward) << station << ' ' << symbols[0] << symbols[1] << symbols[2];
        EXPECT_EQ(spin.energyRestore, energy) << station;
    }
}

TEST_F(SlotBalanceTest, LevelPricesHaveTwoSignificantDigits)
{
    // Asks by the level being bought, from 1 to 10. The first two levels cost the same.
    const auto prices = [](const char* station) {
        std::vector<double> gold;
        for (int level = 1; level <= 10; ++level)
            gold.push_back(GetPrice(station, level).Get("GOLD"));
        return gold;
    };
    EXPECT_THAT(prices("PunchingBag"), testing::ElementsAre(15, 15, 30, 55, 110, 200, 370, 710, 1300, 2600));
    EXPECT_THAT(prices("PullUpBar"), testing::ElementsAre(170, 170, 330, 610, 1200, 2100, 4100, 7800, 15000, 28000));
}

} // namespace
} // namespace Vardello::Balance::SlotTrainerBalance
