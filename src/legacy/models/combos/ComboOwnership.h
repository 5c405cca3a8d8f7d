#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Tracked.h"
#include "engine/reactive/Atom.h"
#include "legacy/models/combos/IComboOwner.h"

#include <cstdint>

namespace Content::Scripts::DataModels {

class ComboModel;

/// Which unit a combo is equipped on, and how it comes on and goes off: its melee key, its chain in the owner's combo
/// tree, its place in the owner's combo list and its listening to the owner's stance.
class ComboOwnership {
public:
    /// The combo outlives this.
    ComboOwnership(const Engine::Lifetime& lifetime, ComboModel& combo);

    /// The unit it is equipped on; null when not equipped, not yet re-equipped after loading, or destroyed. Its
    /// readers learn of its destruction too.
    IComboOwner* OwnerUnit() const { return ownerUnit.Value().Get(); }
    void SetOwnerUnit(IComboOwner* unit);

    /// Takes the unit's first free melee key and adds its chain to the unit's combo tree; false, changing nothing,
    /// when the unit has no free key.
    bool TryEquip(IComboOwner& unit);
    /// Puts a combo that its record says is equipped back on the unit, at its saved key.
    void ReEquipCombo(IComboOwner& unit);
    /// Takes the chain out of the unit's tree and gives its key back; false when not equipped or without a chain.
    bool TryUnEquip(IComboOwner& unit);
    /// Not equipped, and the unit has a non-zero parameter for every limb of every hit.
    bool IsAvailableToEquip(const IComboOwner& unit) const;
    /// The combo is disposed while equipped: it stops listening to the owner's stance.
    void Dispose();

private:
    /// Adds the chain of the hits' combo items for the key to the unit's tree, replacing the chain at ComboId.
    std::int32_t AddChain(IComboOwner& unit, Melee::MeleeKey key) const;
    /// Joins the unit's combo list, in key order, and listens to its stance.
    void Attach(IComboOwner& unit);
    /// Leaves the unit's combo list and stops listening to its stance.
    void Detach(IComboOwner& unit);

    ComboModel& combo;
    Engine::Atom<Engine::Ref<IComboOwner>> ownerUnit;
    /// Owns the handlers on the owner's stance; reset when the combo leaves it.
    Engine::Scope stanceListeners;
};

} // namespace Content::Scripts::DataModels
