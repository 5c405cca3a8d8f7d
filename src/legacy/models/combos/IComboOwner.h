#pragma once

#include "foundation/services/Service.h"
#include "legacy/melee/MeleeTypes.h"
#include "legacy/models/stats/StatParameters.h"

#include <memory>
#include <vector>

namespace Melee {
class MeleeStance;
class MeleeWeapon;
} // namespace Melee

namespace Content::Scripts::DataModels {

class ComboModel;
class UnitModel;

/// What a combo needs of the older unit that it is equipped on, or that it is used against. A unit's combo owner part
/// (UnitCombos) fills it; a combo remembers its owner through an Engine::Ref, so the implementation must be Tracked.
class IComboOwner {
public:
    virtual ~IComboOwner() = default;

    /// The melee keys that no combo of the unit holds, kept in ascending order; A to D on a new unit.
    virtual std::vector<Melee::MeleeKey>& FreeMeleeKeys() = 0;
    /// The combos equipped on the unit, in ascending order of their melee keys.
    virtual std::vector<std::shared_ptr<ComboModel>>& Combos() = 0;
    /// The unit's own copy of its melee weapon, whose combo tree holds the chains of its combos; null without one.
    virtual std::shared_ptr<Melee::MeleeWeapon> MeleeWeapon() const = 0;
    /// The melee stance of the unit's character, made on the first request; null without a character.
    virtual Melee::MeleeStance* MeleeStance() = 0;
    /// The unit's kind; null while it has none.
    virtual const UnitModel* Model() const = 0;
    /// The unit's parameter of the stat; 0, with a logged error, for a stat that the parameters do not hold.
    virtual double GetParameterValueByKey(Stats::StatParameters parameter) const = 0;
    /// Whether its combos cost it no mana.
    virtual bool IsFreeManaCost() const = 0;
    virtual double Mana() const = 0;
    /// Any value, below 0 too.
    virtual void SetMana(double mana) = 0;
    /// Current hit points.
    virtual double Health() const = 0;
    /// Whether its framework character is dead.
    virtual bool IsDead() const = 0;
    /// Whether its state machine is in the attack state.
    virtual bool IsAttacking() const = 0;
    /// Forgets the combo it used last.
    virtual void ClearLastUsedCombo() = 0;
};

/// The older player among the owners of combos: a slot of its own, which the units' player fills with its combo owner
/// while it lives.
using PlayerComboOwner = Vardello::Utils::ServiceSlot<IComboOwner, struct PlayerComboOwnerSlot>;

} // namespace Content::Scripts::DataModels
