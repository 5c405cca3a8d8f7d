/*
 * Keeps health and mana in step with values rebuilt from stats and buff additions; a blow then
 * reads its resist from those values.
 */
#include "legacy/units/UnitVitals.h"

#include <algorithm>

namespace Content::Scripts::Units {

void UnitVitals::Setup(Stats& stats)
{
    // Cleared before the computation, which would otherwise add the old buffs to the fresh stats.
    buffParametersAdditive = {};
    parameters = {};
    ComputeParameters(stats);
    ResetUnit();
}

void UnitVitals::ResetUnit()
{
    health = MaxHealth();
    mana = MaxMana();
}

void UnitVitals::SetHealth(double value)
{
    health = std::clamp(value, 0.0, std::max(0.0, MaxHealth()));
}

void UnitVitals::ComputeParameters(Stats& stats)
{
    ComputeParameters(UnitParameters::FromStats(stats));
}

void UnitVitals::ComputeParameters(const UnitParameters& fromStats)
{
    parameters = fromStats.Add(buffParametersAdditive);
    // Only cuts: a higher maximum leaves current health as it was.
    health = std::min(health, MaxHealth());
    mana = std::min(mana, MaxMana());
}

UnitVitals::DamageOutcome UnitVitals::ApplyDamage(double damage, Parameters::AttackTypes attackType, bool forcePureHit)
{
    if (IsImmortal || IsSheltered())
        return DamageOutcome::Ignored;
    // With a resist of 0.25, 40 damage becomes 30.
    if (!forcePureHit)
        damage -= parameters.attackResist[attackType] * damage;
    // Resists that buffs raise past 1 stop a blow; they never turn it into healing.
    health -= std::clamp(damage, 0.0, health);
    return health > 0 ? DamageOutcome::Hurt : DamageOutcome::Died;
}

} // namespace Content::Scripts::Units
