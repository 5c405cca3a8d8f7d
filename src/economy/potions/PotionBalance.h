#pragma once

#include "combat/units/UnitRank.h"

#include <string_view>

namespace Vardello::Balance::PotionBalance {

/// The share of the maximum hit points that a charge heals, and over how many seconds.
inline constexpr float HealPercent = 0.5f;
inline constexpr float HealDuration = 5;
inline constexpr int StartCharges = 3;
inline constexpr int MaxCharges = 3;

/// The chance, in percent, that an enemy drops a charge.
int GetDropChance(Units::UnitRank rank);
/// The same, unless this kind of unit has a chance of its own.
int GetDropChance(std::string_view unitKey, Units::UnitRank rank);
/// The chance, in percent, of a boss's second charge.
int GetBonusDropChanceForBoss();

} // namespace Vardello::Balance::PotionBalance
