#pragma once

#include "foundation/stats/StatBasics.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Content::Scripts::Stats {

using Vardello::Stats::StatOutputType;
using Vardello::Stats::StatType;

/// The key of every stat of the older models. Its names also name the limbs of a skill hit, so they are kept as text
/// too; the gaps in the values are kept as well, since saved and configured data hold the numbers.
enum class StatParameters : std::int32_t {
    None = 0,
    Health = 1,
    HealthRegen = 2,
    AttackDistance = 3,
    Cooldown = 6,
    Strength = 7,
    Agility = 8,
    Stamina = 9,
    Intelligence = 10,
    EvasionProbability = 12,
    StunProbability = 13,
    Stun = 14,
    EnergyRate = 15,
    EnergyCapacity = 16,
    MaxAmount = 17,
    HealPrice = 18,
    EnergyDiscount = 19,
    RewardMultiplier = 20,
    Bed = 21,
    Duration = 26,
    DamagePerSeconds = 27,
    DamagePerSecondsByHealthPercent = 28,
    DamagePerSecondsFrequency = 29,
    MeleeResistPercent = 30,
    ShieldCharges = 31,
    ShieldParryTime = 32,
    ShieldChargeCooldown = 33,
    Arms = 101,
    Legs = 102,
    Yakuza = 103,
    GrabAndThrow = 104,
    NonCombatSpeed = 105,
    CombatSpeed = 106,
    Mana = 107,
    ManaRegen = 108,
    ControlResistPercent = 109,
};

namespace StatParametersUtils {

/// The parameters that the unit stats window leaves out: none.
extern const std::vector<StatParameters> StatIgnoredParamsToShow;

/// Percent for the probabilities and resistances, which are fractions; Value for every other parameter.
StatOutputType GetBoostOutputType(StatParameters parameter);

/// The parameter's name as written in the declaration; throws std::out_of_range for a value without one.
const std::string& GetName(StatParameters parameter);

} // namespace StatParametersUtils

} // namespace Content::Scripts::Stats
