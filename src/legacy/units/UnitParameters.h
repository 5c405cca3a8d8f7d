#pragma once

#include "legacy/models/config/ModelConfigs.h"
#include "legacy/models/stats/StatContainer.h"
#include "legacy/models/stats/StatParameters.h"

namespace Content::Scripts::DataModels {
class BuffModel;
class UnitModel;
} // namespace Content::Scripts::DataModels

namespace Content::Scripts::Units::Parameters {

using Stats::StatParameters;
// AttackTypes, which resist a blow meets, is declared with the models' entries, which name it.

/// A unit's resists, as fractions.
struct AttackResists {
    float melee = 0;
    float control = 0;

    /// The resist against that attack type; 0 for any other.
    float operator[](AttackTypes type) const;
};

/// A copy of a unit's fighting values, refilled from its stats whenever it recomputes, so that a fight reads plain
/// numbers. Percent stats hold fractions.
struct UnitParameters {
    /// The combined strength change of a unit's buffs, and the resists they add.
    struct Additive {
        float allResists = 0;
        /// Added to strength; negative values lower it.
        float testStrengthDecrease = 0;

        /// The change that the buff makes: its strength stat taken off strength, no resist.
        static Additive FromUnitBuff(DataModels::BuffModel& buffModel);
        /// The change that a buff with this strength stat makes.
        static Additive FromStrengthStat(float testStrengthDecrease);
        /// Sums both parts; the strength change is floored at -100, which a sum that is no number also becomes.
        Additive Combine(const Additive& other) const;
    };

    /// The buffs' multipliers, which carry no values: a combination of them is always empty.
    struct Multiplier {
        static Multiplier FromUnitBuff(const DataModels::BuffModel&) { return {}; }
        Multiplier Combine(const Multiplier&) const { return {}; }
    };

    double maxHealth = 0;
    double maxMana = 0;
    double strength = 0;
    double stamina = 0;
    double agility = 0;
    double intelligence = 0;
    double nonCombatSpeed = 0;
    double combatSpeed = 0;
    double healthRegen = 0;
    double manaRegen = 0;
    double attackDistance = 0;
    double parryTime = 0;
    double evasionProbability = 0;
    double stunProbability = 0;
    double stunTime = 0;
    double healPrice = 0;
    double bedLevel = 0;
    double arms = 0;
    double legs = 0;
    double yakuza = 0;
    double grabAndThrow = 0;
    AttackResists attackResist;

    /// Filled from a unit model's stats: probabilities and resists as fractions, the rest as values.
    static UnitParameters FromStats(Stats::StatContainer<StatParameters>& stats);
    /// The same from the unit model's stats.
    static UnitParameters FromUnitModel(DataModels::UnitModel& unit);

    /// A copy with the additive's strength change and its resists on both resists.
    UnitParameters Add(const Additive& additive) const;
    /// An unchanged copy.
    UnitParameters Multiply(const Multiplier&) const { return *this; }

    /// The field of a stat key; any other key logs "can't find parameter value: " with its name and gives 0.
    double GetParameterValueByKey(StatParameters parameter) const;
};

} // namespace Content::Scripts::Units::Parameters
