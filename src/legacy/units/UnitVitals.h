#pragma once

#include "foundation/util/ReasonLocks.h"
#include "legacy/units/UnitParameters.h"

namespace Content::Scripts::Units {

/// A unit's health and mana over its current fighting values: what a blow, a buff and a recomputation change, apart
/// from the scene, so that the unit only has to tell of it.
class UnitVitals {
public:
    using UnitParameters = Parameters::UnitParameters;
    using Stats = Scripts::Stats::StatContainer<Scripts::Stats::StatParameters>;

    /// What a blow did.
    enum class DamageOutcome {
        /// The unit is immortal or sheltered: nothing changed and nobody is to be told.
        Ignored,
        /// Health fell and some is left.
        Hurt,
        /// Health reached 0.
        Died,
    };

    /// The current values, with the buffs' additions.
    UnitParameters parameters;
    /// The combined additions of the active buffs.
    UnitParameters::Additive buffParametersAdditive;
    /// Damage is ignored while set.
    bool IsImmortal = false;

    /// A sheltered unit takes no damage at all, not even from a blow already on its way: the player while a window
    /// covers the play or a training hides him. A reason taken twice must be released twice.
    void Shelter(std::string_view reason) { shelters.Take(reason); }
    void Unshelter(std::string_view reason) { shelters.Release(reason); }
    bool IsSheltered() const { return shelters.IsHeld(); }

    double MaxHealth() const { return parameters.maxHealth + 10 * parameters.stamina; }
    double MaxMana() const { return parameters.maxMana + 10 * parameters.intelligence; }
    /// Between 0 and MaxHealth.
    double Health() const { return health; }
    /// Kept between 0 and MaxHealth.
    void SetHealth(double value);
    /// At most MaxMana after a recomputation; a combo's cost may take it below 0.
    double Mana() const { return mana; }
    void SetMana(double value) { mana = value; }

    /// Forgets the buffs' additions, recomputes and fills health and mana: a unit that starts afresh.
    void Setup(Stats& stats);
    /// Refills health and mana.
    void ResetUnit();
    /// Refills the values from the stats with the buffs' additions; health and mana above their new maximum are
    /// cut down to it.
    void ComputeParameters(Stats& stats);
    /// The same from values already read off the stats.
    void ComputeParameters(const UnitParameters& fromStats);
    /// Removes the damage less the resist against its type (none for a pure hit); health never falls below 0, and a
    /// resist above 1 stops the blow rather than heal.
    DamageOutcome ApplyDamage(double damage, Parameters::AttackTypes attackType, bool forcePureHit);

private:
    double health = 0;
    double mana = 0;
    Vardello::ReasonLocks shelters;
};

} // namespace Content::Scripts::Units
