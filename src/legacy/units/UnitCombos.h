#pragma once

#include "legacy/melee/MeleeTypes.h"
#include "legacy/models/combos/IComboOwner.h"
#include "legacy/units/UnitPart.h"

#include <limits>
#include <memory>
#include <string_view>
#include <vector>

namespace Engine {
class SceneObject;
}

namespace Content::Scripts::Units {

class Unit;

/// A unit as the owner of its combos: the keys and combos it holds, its weapon clone, what it last attacked with and
/// when, and the attacks that it starts with them. Combos see the unit through this part.
class UnitCombos final : public UnitPart, public DataModels::IComboOwner {
public:
    /// The unit outlives the part's memory.
    explicit UnitCombos(Unit& unit);

    /// The combo that the unit attacks or last attacked with; none once it has gone on cooldown.
    std::shared_ptr<DataModels::ComboModel> LastUsedCombo;
    /// Game time of the last attack input.
    float LastAttackTime = -std::numeric_limits<float>::infinity();
    /// Game time at which the unit last fired a combo.
    float LastComboAvailableTime = 1;

    /// Clones the model's weapon template, once: a pooled unit keeps its clone across spawns.
    void TakeWeapon();
    /// The weapon template's clone, the unit's own. Null without a template.
    std::shared_ptr<Melee::MeleeWeapon> MeleeWeapon() const override { return meleeWeapon; }
    /// Combos cost no mana while set; a developer cheat flips it.
    bool IsFreeManaCost() const override { return isFreeManaCost; }
    void SetIsFreeManaCost(bool value) { isFreeManaCost = value; }
    /// Input keys that no equipped combo has taken yet, in ascending order; equipping takes them.
    std::vector<Melee::MeleeKey>& FreeMeleeKeys() override { return freeMeleeKeys; }
    /// The equipped combos, in ascending order of their keys, kept so by the combos themselves.
    std::vector<std::shared_ptr<DataModels::ComboModel>>& Combos() override { return combos; }
    const std::vector<std::shared_ptr<DataModels::ComboModel>>& Combos() const { return combos; }
    /// A combo that goes on cooldown is no longer the last used.
    void ClearLastUsedCombo() override { LastUsedCombo = nullptr; }

    /// Attacks with the combo, as a combo button does: against the stance's target unit unless the combo's next hit
    /// needs none, and only when the combo may attack it. A state that only ends itself ignores the request, and so
    /// does the charge of the combo's own key while it fills: a second press would start it over.
    void TryManualAttack(std::shared_ptr<DataModels::ComboModel> combo);
    /// 0 as soon as one combo is ready; else the shortest cooldown; the largest float without combos.
    float GetClosestNotAvailableComboCooldown() const;
    /// Marks each combo as usable or not against the stance's current target unit; every combo is usable without one.
    void CheckCombosState(Engine::SceneObject* target);
    /// Whether a hit may break into the unit's attack: unless the next hit of its combo forbids it.
    bool CanInterruptAttackByHit() const;

    // What a combo reads of the unit.
    Melee::MeleeStance* MeleeStance() override;
    const DataModels::UnitModel* Model() const override;
    double GetParameterValueByKey(Scripts::Stats::StatParameters parameter) const override;
    double Mana() const override;
    void SetMana(double mana) override;
    double Health() const override;
    bool IsDead() const override;
    bool IsAttacking() const override;

private:
    /// Whether the unit's stance holds a charge of the key.
    bool IsCharging(Melee::MeleeKey key) const;

    Unit& unit;
    std::vector<Melee::MeleeKey> freeMeleeKeys{Melee::MeleeKey::A, Melee::MeleeKey::B, Melee::MeleeKey::C,
                                               Melee::MeleeKey::D};
    std::vector<std::shared_ptr<DataModels::ComboModel>> combos;
    std::shared_ptr<Melee::MeleeWeapon> meleeWeapon;
    bool isFreeManaCost = false;
};

/// The combo owner of a unit, or null for none: what the combos' checks against a target take.
const DataModels::IComboOwner* ComboOwnerOf(const Unit* unit);

} // namespace Content::Scripts::Units
