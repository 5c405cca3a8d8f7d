/*
 * Turns a unit's stats into a plain set of numbers and lays the buffs' combined change over them.
 * Each buff becomes an Additive, Combine folds these into one, and Add applies the result to a
 * fresh copy of the stat values. Since Add returns a new set and leaves its source alone, the same
 * buffs are not counted twice as long as each recomputation starts again from FromStats.
 */
#include "legacy/units/UnitParameters.h"

#include "engine/core/Log.h"
#include "legacy/models/effects/BuffsModel.h"
#include "legacy/models/units/UnitsModel.h"

#include <cmath>

namespace Content::Scripts::Units::Parameters {

namespace {

// Lowest combined strength change; it bounds the change, not the resulting strength, so a strength
// of 40 can still end at -60.
constexpr float StrengthFloor = -100;

} // namespace

float AttackResists::operator[](AttackTypes type) const
{
    switch (type) {
    case AttackTypes::Melee:
        return melee;
    case AttackTypes::Control:
        return control;
    // Other attack types meet no resist, so a blow of such a type keeps its full damage.
    default:
        return 0;
    }
}

UnitParameters::Additive UnitParameters::Additive::FromUnitBuff(DataModels::BuffModel& buffModel)
{
    return FromStrengthStat(buffModel.TestStrengthDecrease());
}

UnitParameters::Additive UnitParameters::Additive::FromStrengthStat(float testStrengthDecrease)
{
    // The stat tells how much strength is taken, while the field is added to strength, hence the
    // sign flip: a stat of 15 gives -15, and a negative stat raises strength.
    return {0, -testStrengthDecrease};
}

UnitParameters::Additive UnitParameters::Additive::Combine(const Additive& other) const
{
    const float strength = testStrengthDecrease + other.testStrengthDecrease;
    // NaN is tested first because std::max would return it here, every comparison with NaN being
    // false. The floor applies at each step, so order can matter: -80, -50, +30 runs to -100 and
    // then -70, while -80, +30, -50 ends at -100.
    return {allResists + other.allResists, std::isnan(strength) ? StrengthFloor : std::max(strength, StrengthFloor)};
}

UnitParameters UnitParameters::FromUnitModel(DataModels::UnitModel& unit)
{
    return FromStats(unit.Stats());
}

UnitParameters UnitParameters::FromStats(Stats::StatContainer<StatParameters>& stats)
{
    UnitParameters parameters;
    parameters.maxHealth = stats.GetValue(StatParameters::Health);
    parameters.maxMana = stats.GetValue(StatParameters::Mana);
    parameters.strength = stats.GetValue(StatParameters::Strength);
    parameters.stamina = stats.GetValue(StatParameters::Stamina);
    parameters.agility = stats.GetValue(StatParameters::Agility);
    parameters.intelligence = stats.GetValue(StatParameters::Intelligence);
    parameters.nonCombatSpeed = stats.GetValue(StatParameters::NonCombatSpeed);
    parameters.combatSpeed = stats.GetValue(StatParameters::CombatSpeed);
    parameters.healthRegen = stats.GetValue(StatParameters::HealthRegen);
    parameters.manaRegen = stats.GetValue(StatParameters::ManaRegen);
    parameters.attackDistance = stats.GetValue(StatParameters::AttackDistance);
    // Read as a fraction through AsPercent, unlike the plain values around it; mixing the two
    // getters would change the scale.
    parameters.evasionProbability = stats.AsPercent(StatParameters::EvasionProbability);
    parameters.stunProbability = stats.AsPercent(StatParameters::StunProbability);
    parameters.stunTime = stats.GetValue(StatParameters::Stun);
    parameters.healPrice = stats.GetValue(StatParameters::HealPrice);
    parameters.bedLevel = stats.GetValue(StatParameters::Bed);
    parameters.arms = stats.GetValue(StatParameters::Arms);
    parameters.legs = stats.GetValue(StatParameters::Legs);
    parameters.yakuza = stats.GetValue(StatParameters::Yakuza);
    parameters.grabAndThrow = stats.GetValue(StatParameters::GrabAndThrow);
    // Filled by position, so the order must stay that of the struct's fields: melee, then control.
    parameters.attackResist = {static_cast<float>(stats.AsPercent(StatParameters::MeleeResistPercent)),
                               static_cast<float>(stats.AsPercent(StatParameters::ControlResistPercent))};
    return parameters;
}

UnitParameters UnitParameters::Add(const Additive& additive) const
{
    UnitParameters sum = *this;
    sum.strength += additive.testStrengthDecrease;
    // The one buff amount goes onto both resists as a flat sum, not a product: 0.25 with 0.5 gives
    // 0.75. Nothing is capped here, so a resist may pass 1; ApplyDamage copes with that.
    sum.attackResist.melee += additive.allResists;
    sum.attackResist.control += additive.allResists;
    return sum;
}

double UnitParameters::GetParameterValueByKey(StatParameters parameter) const
{
    switch (parameter) {
    case StatParameters::Health:
        return maxHealth;
    case StatParameters::HealthRegen:
        return healthRegen;
    case StatParameters::AttackDistance:
        return attackDistance;
    case StatParameters::Strength:
        return strength;
    case StatParameters::Agility:
        return agility;
    case StatParameters::Stamina:
        return stamina;
    case StatParameters::Intelligence:
        return intelligence;
    case StatParameters::EvasionProbability:
        return evasionProbability;
    case StatParameters::StunProbability:
        return stunProbability;
    case StatParameters::Stun:
        return stunTime;
    case StatParameters::HealPrice:
        return healPrice;
    case StatParameters::Bed:
        return bedLevel;
    case StatParameters::Arms:
        return arms;
    case StatParameters::Legs:
        return legs;
    case StatParameters::Yakuza:
        return yakuza;
    case StatParameters::GrabAndThrow:
        return grabAndThrow;
    case StatParameters::NonCombatSpeed:
        return nonCombatSpeed;
    case StatParameters::CombatSpeed:
        return combatSpeed;
    case StatParameters::Mana:
        return maxMana;
    default:
        Engine::Log::Error("can't find parameter value: {}", Stats::StatParametersUtils::GetName(parameter));
        return 0;
    }
}

} // namespace Content::Scripts::Units::Parameters
