/*
 * Pins the balance tables and formulas by calling the static lookups with literal keys and levels
 * and comparing the results with exact numbers. Stat lists are read through a helper that finds a
 * parameter and calls its value function, prices through one that reads the coin amount. Much of
 * the checking concerns keys the tables do not know: some lookups answer with defaults, others
 * throw, and the tests fix which does what. A change to a balance number therefore has to be made
 * here as well.
 */
#include "legacy/models/balance/Balance.h"
#include "support/EngineTest.h"

#include <limits>

namespace Content::Scripts::Balance {
namespace {

using BalanceTest = Testing::EngineTest;
using P = StatParameters;

// Returns the value of the first entry with this parameter. A missing one is reported as a failure
// before 0 is returned, so an expected value of 0 cannot hide a missing seed.
double Seed(const BaseStatList& list, P parameter)
{
    for (const BaseStat& seed : list)
        if (seed.parameter == parameter)
            return (*seed.value)();
    ADD_FAILURE() << "no seed for " << static_cast<int>(parameter);
    return 0;
}

double Coins(const Price& price)
{
    return price["coin"];
}

TEST_F(BalanceTest, UnitRowsMatchTheirKeyExactly)
{
    // Keys are case sensitive: "Player" gets the same default row as the empty key, 50 health and
    // 150 mana, not the 4000 and 100 of "player".
    const struct {
        const char* key;
        double health, mana, attackDistance, arms, yakuza;
    } cases[] = {
        {"player", 4000, 100, 4, 1, 0},          {"punks_girl", 10, 220, 3, 1, 1}, {"police_girl", 100, 220, 3, 1, 1},
        {"police_fatman", 250, 220, 4, 3000, 0}, {"Player", 50, 150, 3, 1, 1},     {"", 50, 150, 3, 1, 1},
    };
    for (const auto& c : cases) {
        const BaseStatList stats = Balance::Units::GetUnitBaseStats(c.key);
        ASSERT_EQ(stats.size(), 2u);
        EXPECT_EQ(Seed(stats, P::Health), c.health) << c.key;
        EXPECT_EQ(Seed(stats, P::Mana), c.mana) << c.key;
        const BaseStatList specific = Balance::Units::GetSpecificBaseStatsForAllUnits(c.key);
        // The size is asserted for "player" too, which keeps the direct index 18 below within the
        // list.
        ASSERT_EQ(specific.size(), 20u);
        EXPECT_EQ(Seed(specific, P::AttackDistance), c.attackDistance) << c.key;
        EXPECT_EQ(Seed(specific, P::Arms), c.arms) << c.key;
        EXPECT_EQ(Seed(specific, P::Yakuza), c.yakuza) << c.key;
    }
    const BaseStatList player = Balance::Units::GetSpecificBaseStatsForAllUnits("player");
    // Read by index rather than through Seed, because the entry's type and its place in the list
    // are checked along with its value.
    EXPECT_EQ(player[18].parameter, P::ControlResistPercent);
    EXPECT_EQ(player[18].type, StatType::PercentAdd);
    EXPECT_EQ((*player[18].value)(), 30);
    EXPECT_EQ(Seed(Balance::Units::GetSpecificBaseStatsForAllUnits("x"), P::GrabAndThrow), 1);
    EXPECT_EQ(Balance::Units::MAX_PLAYER_HEALTH, 4000);
}

TEST_F(BalanceTest, BaseStatListsAreNewButShareTheirValueFunctions)
{
    const BaseStatList first = Balance::Combos::GetCombosBaseStats("combo_wirlwind");
    const BaseStatList second = Balance::Combos::GetCombosBaseStats("combo_wirlwind");
    EXPECT_NE(&first, &second);
    // The value handles compare equal, so both lists point at the same function object rather than
    // at two that merely return the same number.
    EXPECT_EQ(first[0].value, second[0].value);

    // One letter's case changes the result: "combo_armR" cools down in 3, "combo_armr" in 2.
    const std::pair<const char*, double> cooldowns[] = {
        {"combo_armR_armL_legR", 0.1},          {"combo_wirlwind", 20},       {"combo_armR", 3}, {"combo_armr", 2},
        {"combo_2_boss_spawner_ArmR_legL", 10}, {"combo_grab_and_throw", 50}, {"combo_legL", 4}};
    for (const auto& [key, seconds] : cooldowns)
        EXPECT_EQ(Seed(Balance::Combos::GetCombosBaseStats(key), P::Cooldown), seconds) << key;
    EXPECT_EQ(Balance::Combos::GetManaCostUsage("anything"), 5);
    EXPECT_EQ(Coins(Balance::Combos::GetUpgradePrice(10)), 1000);
    EXPECT_EQ(Coins(Balance::Combos::GetUpgradePrice(0)), 0);
    // The duration is held to a range rather than to one number, so it is sampled fifty times;
    // both bounds are allowed.
    for (int i = 0; i < 50; ++i) {
        const float alert = Balance::Combos::GetAlertDuration();
        EXPECT_GE(alert, 0.3f);
        EXPECT_LE(alert, 1.5f);
    }
}

TEST_F(BalanceTest, SmallTablesSeedTheirModelsAndRefuseAnUnknownCurrency)
{
    EXPECT_EQ(Seed(Balance::Currencies::GetCurrenciesBaseStats("coin"), P::MaxAmount),
              std::numeric_limits<double>::max());
    // Only the exact key "coin" is accepted. A wrong case, another resource's name and an empty
    // key must each throw, and the error must carry the refused key.
    for (const char* key : {"Coin", "energy", ""}) {
        try {
            Balance::Currencies::GetCurrenciesBaseStats(key);
            ADD_FAILURE() << key;
        } catch (const ArgumentOutOfRangeError& error) {
            EXPECT_EQ(error.ParamName, "key");
            EXPECT_EQ(error.ActualValue, key);
            EXPECT_THAT(error.what(), testing::HasSubstr("invalid key"));
        }
    }
    const BaseStatList energy = Balance::Energy::GetEnergyBaseStats();
    EXPECT_EQ(Seed(energy, P::EnergyRate), 1);
    EXPECT_EQ(Seed(energy, P::EnergyCapacity), 120);
    const BaseStatList shield = Balance::Shield::GetBaseStats();
    EXPECT_EQ(Seed(shield, P::ShieldParryTime), 0.25);
    EXPECT_EQ(Seed(shield, P::ShieldCharges), 3);
    EXPECT_EQ(Seed(shield, P::ShieldChargeCooldown), 1.5);
    EXPECT_EQ(Seed(Balance::Buffs::GetBuffsBaseStats("test_decrease_strength"), P::Strength), 2);
    // Unlike a currency, an unknown buff does not throw: it gets the full list of five seeds, with
    // a duration of 0.
    const BaseStatList unknownBuff = Balance::Buffs::GetBuffsBaseStats("nothing");
    ASSERT_EQ(unknownBuff.size(), 5u);
    EXPECT_EQ(Seed(unknownBuff, P::Duration), 0);
    EXPECT_EQ(Balance::QuestSteps::GetGoal(""), 1);
}

TEST_F(BalanceTest, ConstructionsAndItemsFollowTheirFormulas)
{
    const std::pair<const char*, double> prices[] = {{"doctor", 18}, {"bed", 20}, {"gym", 22}, {"shed", 24}};
    for (const auto& [key, coins] : prices)
        EXPECT_EQ(Coins(Balance::Constructions::GetUpgradePrice(key, 1)), coins) << key;
    // Resting gets cheaper with level while the doctor gets dearer: from level 1 to 10 the first
    // falls from 51 to 42 and the second rises from 33 to 42.
    EXPECT_EQ(Balance::Constructions::GetRestCost(1), 51);
    EXPECT_EQ(Balance::Constructions::GetRestCost(10), 42);
    // The doctor's dose grows with his level, and each point of it stays dearer than any shift pays for it.
    EXPECT_EQ(Coins(Balance::Constructions::GetDoctorPrice(1)), 33);
    EXPECT_EQ(Coins(Balance::Constructions::GetDoctorPrice(10)), 42);
    EXPECT_EQ(Balance::Constructions::GetDoctorReward(10), 30);
    EXPECT_EQ(Balance::Constructions::GetInitialLevel("bed"), 1);
    EXPECT_EQ(Balance::Constructions::GetMaxLevel("bed"), 10);

    const AppliedParameters item = Balance::Items::GetUnitAppliedParameters("ring", 3);
    ASSERT_EQ(item.size(), 1u);
    EXPECT_EQ(item.at(P::Health)->flat->CalcCurrentValue(), 4);
    EXPECT_EQ(item.at(P::Health)->percentAdd->CalcCurrentValue(), 6);
    // The parameters are built for the level asked for, here 3, and their flat value offers no
    // upgraded value beyond it.
    EXPECT_FALSE(item.at(P::Health)->flat->CanGetUpgradedValue());
    EXPECT_EQ(Coins(Balance::Items::GetUpgradePrice(3)), 300);
    EXPECT_EQ(Balance::Items::GetDefaultMaxLevel(), 100);
}

TEST_F(BalanceTest, UpgradesPriceTheirStepsAndKeepTheLevelTheyWereAskedFor)
{
    // Steps count from 0 and need not rise in price: the first costs 100, the second 25.
    EXPECT_EQ(Coins(Balance::Upgrades::GetPrice("home_bed_upgrade", 0)), 100);
    EXPECT_EQ(Coins(Balance::Upgrades::GetPrice("home_bed_upgrade", 1)), 25);
    EXPECT_EQ(Coins(Balance::Upgrades::GetPrice("home_weight_ugprade", 4)), 200);
    EXPECT_EQ(Coins(Balance::Upgrades::GetPrice("home_stun_probability", 2)), 500);
    // Keys must match letter for letter: "home_weight_ugprade" has prices above, this spelling has
    // none and is refused. A known key with a step past its prices fails differently, with
    // std::out_of_range.
    EXPECT_THROW(Balance::Upgrades::GetPrice("home_weight_upgrade", 1), ArgumentOutOfRangeError);
    EXPECT_THROW(Balance::Upgrades::GetPrice("home_bed_upgrade", 5), std::out_of_range);

    // For "upgrade_yakuza", levels outside the table on either side need the same 250 as level 5,
    // so level 0 does not fall back to the 10 of level 1.
    const std::tuple<const char*, int, float> experience[] = {
        {"upgrade_yakuza", 1, 10},  {"upgrade_yakuza", 5, 250},      {"upgrade_yakuza", 6, 250},
        {"upgrade_yakuza", 0, 250}, {"training_bar_upgrade", 3, 50}, {"home_bed_upgrade", 3, 10}};
    for (const auto& [key, level, needed] : experience)
        EXPECT_EQ(Balance::Upgrades::GetReqExpToNextLevel(key, level), needed) << key << level;

    EXPECT_EQ(Balance::Upgrades::GetUpgradeMaxLevels("home_bed_upgrade"), (std::vector{1, 2, 4}));
    EXPECT_TRUE(Balance::Upgrades::GetUpgradeMaxLevels("nothing").empty());
    EXPECT_EQ(Balance::Upgrades::RequiredConstructionLevelToUnlock("home_reading_room_upgrade"), 2);
    EXPECT_EQ(Balance::Upgrades::RequiredConstructionLevelToUnlock("nothing"), 1);
    EXPECT_EQ(Balance::Upgrades::GetInitialLevel("nothing"), 1);

    // Health grows by 5 a level: 10 at level 2, 15 at level 3. Both results are kept alive
    // together to show that each holds the level it was built for.
    const AppliedParameters two = Balance::Upgrades::GetUnitAppliedParameters("any", 2);
    const AppliedParameters three = Balance::Upgrades::GetUnitAppliedParameters("any", 3);
    EXPECT_EQ(two.at(P::Health)->flat->CalcCurrentValue(), 10);
    EXPECT_EQ(three.at(P::Health)->flat->CalcCurrentValue(), 15);
    // Walks the container itself, since the order in which it yields the parameters is part of
    // what is checked.
    std::vector<P> order;
    for (const auto& [parameter, value] : three)
        order.push_back(parameter);
    EXPECT_EQ(order, (std::vector{P::Health, P::Arms, P::Legs}));

    // An upgrade without an energy effect yields an empty map, not entries of zero, so callers
    // must look a parameter up before using it.
    EXPECT_TRUE(Balance::Upgrades::GetEnergyAppliedParameters("home_bed_upgrade", 2).empty());
    const AppliedParameters home = Balance::Upgrades::GetEnergyAppliedParameters("home_upgrade", 2);
    EXPECT_EQ(home.at(P::EnergyRate)->flat->CalcCurrentValue(), 6);
    EXPECT_EQ(home.at(P::EnergyCapacity)->percentAdd->CalcCurrentValue(), 2);
    const AppliedParameters kitchen = Balance::Upgrades::GetEnergyAppliedParameters("home_kitchen_upgrade", 3);
    EXPECT_EQ(kitchen.at(P::EnergyCapacity)->percentAdd->CalcCurrentValue(), 4.5);
    EXPECT_EQ(Balance::Upgrades::GetComboAppliedParameters("any", 2).at(P::Cooldown)->flat->CalcCurrentValue(), 10);
    EXPECT_EQ(
        Balance::Upgrades::GetTrainingAppliedParameters("any", 4).at(P::RewardMultiplier)->flat->CalcCurrentValue(), 4);
}

TEST_F(BalanceTest, TrainingsTuneTimePriceExperienceAndReward)
{
    // At 7 the experience is 7, 14 or 21, one, two or three times the argument. The two ring keys
    // differ only in their last digit and share every other column, yet one gives 14 and the other
    // 21.
    const struct {
        const char* key;
        float duration, maxProgress, pricePerSecondAt7, experienceAt7;
    } cases[] = {
        {"bar", 5, 10, 4, 7},      {"ring_left_hand_1", 9, 5, 7, 14},    {"ring_left_hand_2", 9, 5, 7, 21},
        {"push_ups", 5, 5, 5, 21}, {"business_restaurant", 1, 5, 5, 14}, {"left_arm", 1, 1, 1, 14},
        {"unknown", 1, 1, 1, 21},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Balance::Trainings::GetDuration(c.key), c.duration) << c.key;
        EXPECT_EQ(Balance::Trainings::GetMaxProgress(c.key), c.maxProgress) << c.key;
        EXPECT_EQ(Balance::Trainings::GetPricePerSecond(c.key, 7), c.pricePerSecondAt7) << c.key;
        EXPECT_EQ(Balance::Trainings::GetTrainingExpFinalValue(c.key, 7), c.experienceAt7) << c.key;
    }
    // The multiplier depends on the key: 3 becomes 300 for the restaurant (times 100) and 24 for
    // the kitchen (times 8), 2 becomes 4 for the bar, and "weight" pays nothing.
    EXPECT_EQ(Balance::Trainings::GetTestTrainingReward(3, "business_restaurant"), 300);
    EXPECT_EQ(Balance::Trainings::GetTestTrainingReward(2, "bar"), 4);
    EXPECT_EQ(Balance::Trainings::GetTestTrainingReward(3, "business_kitchen"), 24);
    EXPECT_EQ(Balance::Trainings::GetTestTrainingReward(3, "weight"), 0);
    // 0.1f x 100 is multiplied in single precision, then widened: exactly 10, not the 10.0000001490 of doubles.
    EXPECT_EQ(Balance::Trainings::GetTestTrainingReward(0.1f, "business_restaurant"),
              static_cast<double>(0.1f * 100.f));
    // A new cook is no grand master chef: the ranks climb a level at a time up to the fifth.
    for (const auto& [level, rank] : {std::pair{0, "cook"},
                                      {1, "cook"},
                                      {2, "senior cook"},
                                      {3, "sous chef"},
                                      {4, "head chef"},
                                      {5, "grand master chef"},
                                      {7, "grand master chef"}})
        EXPECT_EQ(Balance::Trainings::GetKitchenRankByLevel(level), rank) << level;
    // The two seeds are read by index, so their order is fixed here: the energy discount first,
    // then the reward multiplier.
    const BaseStatList stats = Balance::Trainings::GetBaseTrainingStats("bar");
    EXPECT_EQ(stats[0].parameter, P::EnergyDiscount);
    EXPECT_EQ(stats[1].parameter, P::RewardMultiplier);
}

} // namespace
} // namespace Content::Scripts::Balance
