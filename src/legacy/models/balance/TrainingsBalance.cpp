#include "legacy/models/balance/Balance.h"

#include "legacy/core/CoreConstants.h"

#include <algorithm>
#include <array>

namespace Content::Scripts::Balance {

namespace {

/// What a training key tunes; allProgress as price per second means the price follows the progress.
struct TrainingRow {
    float duration;
    float maxProgress;
    float pricePerSecond;
    bool priceFollowsProgress;
    float rewardPerLevel;
};

constexpr TrainingRow ring{9, 5, 0, true, 0};

const std::vector<std::pair<std::string_view, TrainingRow>>& TrainingRows()
{
    static const std::vector<std::pair<std::string_view, TrainingRow>> rows{
        {"ring_left_hand_1", ring},
        {"ring_left_hand_2", ring},
        {"ring_left_hand_3", ring},
        {"ring_left_hand_4", ring},
        {"ring_right_hand_1", ring},
        {"ring_right_hand_2", ring},
        {"ring_right_hand_3", ring},
        {"ring_right_hand_4", ring},
        {"ring_left_leg_1", ring},
        {"ring_left_leg_2", ring},
        {"ring_left_leg_3", ring},
        {"ring_left_leg_4", ring},
        {"ring_right_leg_1", ring},
        {"ring_right_leg_2", ring},
        {"ring_right_leg_3", ring},
        {"ring_right_leg_4", ring},
        {"weight", {5, 5, 5, false, 0}},
        {"bar", {5, 10, 4, false, 2}},
        {"reading_room", {5, 10, 5, false, 0}},
        {"push_ups", {5, 5, 5, false, 0}},
        {"business_kitchen", {5, 10, 6, false, 8}},
        // A restaurant shift is one second long; its price and cap are its own.
        {"business_restaurant", {1, 5, 5, false, 100}},
    };
    return rows;
}

const TrainingRow& Row(std::string_view key)
{
    static constexpr TrainingRow fallback{1, 1, 1, false, 0};
    return SelectRow(TrainingRows(), fallback, key);
}

} // namespace

BaseStatList Balance::Trainings::GetBaseTrainingStats(std::string_view /*key*/)
{
    static const BaseStatList seeds{{StatParameters::EnergyDiscount, StatType::Base, ConstantValue(0)},
                                    {StatParameters::RewardMultiplier, StatType::Base, ConstantValue(0)}};
    return seeds;
}

float Balance::Trainings::GetDuration(std::string_view trainingKey)
{
    return Row(trainingKey).duration;
}

float Balance::Trainings::GetMaxProgress(std::string_view trainingKey)
{
    return Row(trainingKey).maxProgress;
}

float Balance::Trainings::GetPricePerSecond(std::string_view trainingKey, float allProgress)
{
    const TrainingRow& row = Row(trainingKey);
    return row.priceFollowsProgress ? allProgress : row.pricePerSecond;
}

float Balance::Trainings::GetTrainingExpFinalValue(std::string_view key, float allProgress)
{
    // These keys double the progress; every other key, those of the list's gaps included, triples it.
    static constexpr std::array<std::string_view, 17> doubling{"ring_left_hand_1",  "ring_left_hand_3",
                                                               "ring_left_hand_4",  "ring_right_hand_1",
                                                               "ring_right_hand_2", "ring_right_hand_3",
                                                               "ring_right_hand_4", "ring_left_leg_1",
                                                               "ring_left_leg_2",   "ring_left_leg_3",
                                                               "ring_right_leg_1",  "ring_right_leg_3",
                                                               "ring_right_leg_4",  "weight",
                                                               "business_kitchen",  "business_restaurant",
                                                               "left_arm"};
    if (key == "bar" || key == "reading_room")
        return allProgress;
    if (std::ranges::find(doubling, key) != doubling.end())
        return allProgress + allProgress;
    return allProgress * 3;
}

double Balance::Trainings::GetTestTrainingReward(float level, std::string_view key)
{
    // The product is taken in single precision and only then widened, as the rewards were tuned.
    return static_cast<double>(level * Row(key).rewardPerLevel);
}

std::string Balance::Trainings::GetKitchenRankByLevel(std::int32_t level)
{
    // A cook climbs a rank a level; the top rank is kept for the fifth level and beyond, not given at the start.
    namespace Ranks = Utils::CoreConstants::KitchenUpgrades;
    static constexpr std::array ladder{Ranks::COOK, Ranks::SENIOR_COOK, Ranks::SOUS_CHEF, Ranks::HEAD_CHEF,
                                       Ranks::GRAN_MASTER_CHEF};
    const auto rung = static_cast<std::size_t>(std::clamp(level, 1, static_cast<std::int32_t>(ladder.size())) - 1);
    return std::string(ladder[rung]);
}

} // namespace Content::Scripts::Balance
