/*
 * Answers what progress costs and gives: prices, level caps and stat modifiers for items,
 * constructions and upgrades. Most answers are formulas of the level alone; the upgrades' prices,
 * unlock levels and caps come from one static table, which is searched by key. Stat effects are
 * built anew at each call as modifiers keyed by stat, with the level already worked into their
 * values, so a modifier does not follow a later change of level and has to be requested again.
 */
#include "legacy/models/balance/Balance.h"

#include <algorithm>
#include <array>

namespace Content::Scripts::Balance {

namespace {

using P = StatParameters;

/// The level times a factor in single precision, widened, as the tables were tuned.
double SingleTimes(std::int32_t level, float factor)
{
    return static_cast<double>(static_cast<float>(level) * factor);
}

Price Coins(double amount)
{
    return Price("coin", amount);
}

struct UpgradeRow {
    // Refers to a price array in UpgradeRows that several rows may share, so the array must
    // outlive the row.
    const std::array<std::int32_t, 5>& prices;
    std::int32_t unlockLevel;
    std::vector<std::int32_t> maxLevels;
};

const std::vector<std::pair<std::string_view, UpgradeRow>>& UpgradeRows()
{
    // The price arrays are static because the rows, built only once, keep references to them;
    // plain locals would be gone after the first call.
    static constexpr std::array<std::int32_t, 5> stations{10, 20, 50, 100, 200};
    // The bed's second and third steps are cheap on purpose, to draw the player into the upgrades.
    static constexpr std::array<std::int32_t, 5> bed{100, 25, 50, 1000, 2500};
    static constexpr std::array<std::int32_t, 5> probabilities{100, 250, 500, 1000, 2500};
    static const std::vector<std::pair<std::string_view, UpgradeRow>> rows{
        {"home_bar_ugprade", {stations, 4, {1, 4, 5}}},
        {"home_bed_upgrade", {bed, 1, {1, 2, 4}}},
        {"home_block_probability", {probabilities, 3, {1}}},
        {"home_evasion_probability", {probabilities, 3, {2, 4, 5}}},
        {"home_kitchen_business_upgrade", {stations, 4, {1, 2, 3}}},
        {"home_kitchen_upgrade", {stations, 4, {1, 2, 3}}},
        {"home_push_ups_ugprade", {stations, 4, {1, 2, 3}}},
        {"home_reading_room_upgrade", {stations, 2, {2, 3, 4}}},
        {"home_stun_probability", {probabilities, 2, {1, 3, 5}}},
        {"home_weight_ugprade", {stations, 4, {3, 4, 5}}},
    };
    return rows;
}

// The pointer aims into the static table, so it stays valid after the return. Null means that no
// row has the key, and each caller picks its own answer to that: GetPrice throws, the unlock level
// becomes 1 and the list of caps is empty.
const UpgradeRow* FindUpgrade(std::string_view key)
{
    for (const auto& [rowKey, row] : UpgradeRows())
        if (rowKey == key)
            return &row;
    return nullptr;
}

} // namespace

Price Balance::Items::GetUpgradePrice(std::int32_t level)
{
    return Coins(level * 100.0);
}

std::int32_t Balance::Items::GetDefaultMaxLevel()
{
    return 100;
}

AppliedParameters Balance::Items::GetUnitAppliedParameters(std::string_view /*itemKey*/, std::int32_t level)
{
    // One modifier carries both kinds of bonus: it starts with the flat cell, then takes over the
    // percent cell of a second, temporary modifier. Level 3 gives a flat 4 and a PercentAdd of 6;
    // level 0 still gives a flat 1.
    auto health = AppliedValue(StatType::Flat, level + 1.0);
    health->percentAdd = AppliedValue(StatType::PercentAdd, SingleTimes(level, 2))->percentAdd;
    AppliedParameters parameters;
    parameters[P::Health] = health;
    return parameters;
}

float Balance::Constructions::GetRestCost(std::int32_t level)
{
    // Falls by one per level: 51 at level 1 and 42 at level 10, the cap that GetMaxLevel gives.
    return static_cast<float>(52.0 - level);
}

Price Balance::Constructions::GetDoctorPrice(std::int32_t level)
{
    // Price and reward both grow by one per level, so a coin buys more energy as the level rises:
    // 33 coins for 21 energy at level 1, 42 for 30 at level 10.
    return Coins(32.0 + level);
}

float Balance::Constructions::GetDoctorReward(std::int32_t level)
{
    return static_cast<float>(level + 20.0);
}

Price Balance::Constructions::GetUpgradePrice(std::string_view constructionKey, std::int32_t level)
{
    static const std::vector<std::pair<std::string_view, std::int32_t>> factors{
        {"doctor", 9}, {"bed", 10}, {"gym", 11}};
    // The step from level 1 costs 20 coins for the bed and 24 for a construction without a factor.
    // SelectRow may return a reference to the temporary 12, so its result is used within this
    // expression and must not be kept by reference.
    return Coins((level + 1.0) * SelectRow(factors, 12, constructionKey));
}

std::int32_t Balance::Constructions::GetInitialLevel(std::string_view /*constructionKey*/)
{
    return 1;
}

std::int32_t Balance::Constructions::GetMaxLevel(std::string_view /*constructionKey*/)
{
    return 10;
}

AppliedParameters Balance::Upgrades::GetUnitAppliedParameters(std::string_view /*upgradeKey*/, std::int32_t level)
{
    AppliedParameters parameters;
    parameters[P::Health] = AppliedValue(StatType::Flat, SingleTimes(level, 5));
    parameters[P::Arms] = AppliedValue(StatType::Flat, level);
    parameters[P::Legs] = AppliedValue(StatType::Flat, level);
    return parameters;
}

AppliedParameters Balance::Upgrades::GetComboAppliedParameters(std::string_view /*upgradeKey*/, std::int32_t level)
{
    // An upgrade lengthens the cooldown: the combo grows stronger and is paced by it.
    AppliedParameters parameters;
    parameters[P::Cooldown] = AppliedValue(StatType::Flat, SingleTimes(level, 5));
    return parameters;
}

AppliedParameters Balance::Upgrades::GetEnergyAppliedParameters(std::string_view upgradeKey, std::int32_t level)
{
    AppliedParameters parameters;
    // At level 2 the kitchen gives a flat rate of 4 and a capacity PercentAdd of 3, while
    // "home_upgrade" gives 6 and 2.
    if (upgradeKey == "home_kitchen_upgrade") {
        parameters[P::EnergyRate] = AppliedValue(StatType::Flat, SingleTimes(level, 2));
        parameters[P::EnergyCapacity] = AppliedValue(StatType::PercentAdd, SingleTimes(level, 1.5f));
    } else if (upgradeKey == "home_upgrade") {
        parameters[P::EnergyRate] = AppliedValue(StatType::Flat, SingleTimes(level, 3));
        parameters[P::EnergyCapacity] = AppliedValue(StatType::PercentAdd, level);
    }
    return parameters;
}

AppliedParameters Balance::Upgrades::GetTrainingAppliedParameters(std::string_view /*upgradeKey*/, std::int32_t level)
{
    AppliedParameters parameters;
    parameters[P::EnergyDiscount] = AppliedValue(StatType::Flat, level);
    parameters[P::RewardMultiplier] = AppliedValue(StatType::Flat, level);
    return parameters;
}

Price Balance::Upgrades::GetPrice(std::string_view key, std::int32_t level)
{
    const UpgradeRow* row = FindUpgrade(key);
    // The key is checked before the level, so an unknown key is reported as such even when the
    // level is out of range too. Both errors can be caught as std::out_of_range.
    if (!row)
        throw ArgumentOutOfRangeError("key", std::string(key),
                                      "Specified argument was out of the range of valid values.");
    const std::array<std::int32_t, 5> prices = row->prices;
    if (level < 0 || level >= static_cast<std::int32_t>(prices.size()))
        throw std::out_of_range("Index was outside the bounds of the array.");
    // The level is the index itself, counted from 0: "home_bed_upgrade" costs 100 from level 0 and
    // 25 from level 1.
    return Coins(prices[static_cast<std::size_t>(level)]);
}

float Balance::Upgrades::GetLevelDependence(std::int32_t level)
{
    static constexpr std::array<float, 5> experience{10, 25, 50, 100, 250};
    // Counted from 1, unlike the prices: level 1 needs 10 and level 3 needs 50. Levels outside 1
    // to 5, zero and negative ones included, need 250.
    return level >= 1 && level <= 5 ? experience[static_cast<std::size_t>(level - 1)] : 250;
}

float Balance::Upgrades::GetReqExpToNextLevel(std::string_view key, std::int32_t level)
{
    static constexpr std::array<std::string_view, 9> levelled{"training_left_arm",
                                                              "training_right_arm",
                                                              "training_left_leg",
                                                              "training_right_leg",
                                                              "training_push_ups_upgrade",
                                                              "training_bar_upgrade",
                                                              "training_weight_upgrade",
                                                              "training_reading_room_upgrade",
                                                              "upgrade_yakuza"};
    // Only the listed keys follow the level; any other key needs 10 at every level.
    return std::ranges::find(levelled, key) != levelled.end() ? GetLevelDependence(level) : 10;
}

std::int32_t Balance::Upgrades::RequiredConstructionLevelToUnlock(std::string_view upgradeKey)
{
    const UpgradeRow* row = FindUpgrade(upgradeKey);
    return row ? row->unlockLevel : 1;
}

std::int32_t Balance::Upgrades::GetInitialLevel(std::string_view /*upgradeKey*/)
{
    return 1;
}

std::vector<std::int32_t> Balance::Upgrades::GetUpgradeMaxLevels(std::string_view upgradeKey)
{
    const UpgradeRow* row = FindUpgrade(upgradeKey);
    return row ? row->maxLevels : std::vector<std::int32_t>{};
}

} // namespace Content::Scripts::Balance
