#include "legacy/units/UnitVitals.h"

#include <algorithm>

namespace Content::Scripts::Units {

void UnitVitals::Setup(Stats& stats)
{
    buffParametersAdditive = {};
    parameters = {};
    ComputeParameters(stats);
    ResetUnit();
}

void UnitVitals::ResetUnit()
{
    Health = MaxHealth();
    Mana = MaxMana();
}

void UnitVitals::ComputeParameters(Stats& stats)
{
    parameters = UnitParameters::FromStats(stats).Add(buffParametersAdditive);
    Health = std::min(Health, MaxHealth());
    Mana = std::min(Mana, MaxMana());
}

UnitVitals::DamageOutcome UnitVitals::ApplyDamage(double damage, Parameters::AttackTypes attackType, bool forcePureHit)
{
    if (IsImmortal)
        return DamageOutcome::Ignored;
    if (!forcePureHit)
        damage -= parameters.attackResist[attackType] * damage;
    // Resists that buffs raise past 1 stop a blow; they never turn it into healing.
    Health -= std::clamp(damage, 0.0, Health);
    return Health > 0 ? DamageOutcome::Hurt : DamageOutcome::Died;
}

} // namespace Content::Scripts::Units
