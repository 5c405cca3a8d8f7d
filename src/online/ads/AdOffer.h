#pragma once

#include "economy/loot/ALootable.h"

namespace Vardello::Ads {

class IncomeRates;

/// The name of each stat's member is also that stat's key.
enum class AdRewardType { Gold, Energy, HP, Hands, Legs, Spin, Jump, Potion };

/// What watching one ad would pay.
struct AdOffer {
    AdRewardType type = AdRewardType::Gold;
    double amount = 0;

    /// A random offer, of which one in five is doubled.
    static AdOffer Roll(const IncomeRates& rates);
    /// Gold, energy, HP, a stat or potions alike; gold stands in for what the player has no use for.
    static AdRewardType RollRewardType();
    /// Some minutes of the player's income; or all the energy or potions that can be held, doubled or not.
    static double ComputeRewardAmount(AdRewardType type, bool isDouble, const IncomeRates& rates);

    std::string_view IconKey() const;
    /// Empty unless it pays experience.
    std::string_view StatKey() const;
    /// How the ad network knows it, such as "gold_240".
    std::string Label() const;
    Loot::LootPtr ToLoot() const;
};

} // namespace Vardello::Ads
