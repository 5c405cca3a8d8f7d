/*
 * Puts a combo on a unit and takes it off again, keeping the unit's free keys, weapon tree and
 * combo list in step with the combo's own record. Equipping and re-equipping both build the chain
 * first, then join the list and the stance, then store the chain's root id and the owner.
 * Unequipping clears the record only after the unit has given up the chain, the key and the list
 * entry.
 */
#include "legacy/models/combos/ComboOwnership.h"

#include "engine/character/Character.h"
#include "legacy/melee/ComboItem.h"
#include "legacy/melee/MeleeStance.h"
#include "legacy/models/combos/ComboDamage.h"
#include "legacy/models/combos/ComboModel.h"
#include "legacy/models/combos/ComboOwnerEquipment.h"
#include "legacy/models/units/UnitsModel.h"

namespace Content::Scripts::DataModels {

ComboOwnership::ComboOwnership(const Engine::Lifetime& lifetime, ComboModel& combo)
    : combo(combo), ownerUnit(lifetime, nullptr)
{
}

void ComboOwnership::SetOwnerUnit(IComboOwner* unit)
{
    ownerUnit.SetValue(unit);
    const auto* tracked = dynamic_cast<const Engine::Tracked*>(unit);
    // A null unit fails the cast too, so clearing the owner ends here.
    if (!tracked)
        return;
    // A destroyed unit reads as none without a write: those who follow the owner are woken when it goes.
    tracked->WhenEnded([this, alive = combo.weak_from_this()] {
        // The unit may outlive the combo, so the weak pointer is asked before the combo is
        // touched.
        if (!alive.expired() && !combo.Lifetime().IsDisposed())
            ownerUnit.Invalidate();
    });
}

std::int32_t ComboOwnership::AddChain(IComboOwner& unit, Melee::MeleeKey key) const
{
    std::vector<std::shared_ptr<Melee::ComboItem>> items;
    // Hits without an item for the key are skipped; the others keep their order in the chain.
    for (const auto& hit : combo.SkillHits())
        if (auto item = hit->GetComboItem(key))
            items.push_back(std::move(item));
    // ComboId still names the previous chain here, which is why callers store the new root only
    // afterwards.
    return ComboOwnerEquipment::AddChain(unit, items, combo.ComboId());
}

void ComboOwnership::Attach(IComboOwner& unit)
{
    ComboOwnerEquipment::Join(unit, std::static_pointer_cast<ComboModel>(combo.shared_from_this()));
    // Dropping the old handlers first keeps a repeated attach from handling one stance hit twice.
    stanceListeners.Reset();
    if (auto* stance = unit.MeleeStance()) {
        stance->EventOnPlayHit.Subscribe(stanceListeners, [this](int id, int index) { combo.OnPlayHit(id, index); });
        stance->EventOnUseHit.Subscribe(stanceListeners, [this](int id, int index) { combo.OnUseHit(id, index); });
    }
}

void ComboOwnership::Detach(IComboOwner& unit)
{
    ComboOwnerEquipment::Leave(unit, combo);
    stanceListeners.Reset();
}

void ComboOwnership::Dispose()
{
    if (OwnerUnit() && combo.IsEquipped())
        stanceListeners.Reset();
}

bool ComboOwnership::TryEquip(IComboOwner& unit)
{
    const std::optional<Melee::MeleeKey> key = ComboOwnerEquipment::TakeFreeKey(unit);
    if (!key)
        return false;
    const std::int32_t rootId = AddChain(unit, *key);
    // Attach sorts the unit's list by key, so the key must be set before it: a combo taking A goes
    // ahead of one already on B.
    combo.SetMeleeKey(*key);
    Attach(unit);
    combo.SetComboId(rootId);
    combo.SetIsEquipped(true);
    SetOwnerUnit(&unit);
    const UnitModel* kind = unit.Model();
    combo.Data().IsPlayerOwner->SetValue(kind && kind->UnitType() == UnitModel::UnitTypes::Player);
    return true;
}

void ComboOwnership::ReEquipCombo(IComboOwner& unit)
{
    if (!combo.IsEquipped())
        return;
    const Melee::MeleeKey key = combo.MeleeKey();
    const std::int32_t rootId = AddChain(unit, key);
    ComboOwnerEquipment::ClaimKey(unit, key);
    Attach(unit);
    combo.SetComboId(rootId);
    SetOwnerUnit(&unit);
}

bool ComboOwnership::TryUnEquip(IComboOwner& unit)
{
    // An equipped combo without hits has no chain: there is nothing to take out.
    if (!combo.IsEquipped() || combo.ComboId() == ComboModel::NOT_EQUIPPED_ID)
        return false;
    // The chain id and key are read from the record here, so both calls must precede the resets
    // below.
    ComboOwnerEquipment::RemoveChain(unit, combo.ComboId());
    ComboOwnerEquipment::ReturnKey(unit, combo.MeleeKey());
    Detach(unit);
    // The flag falls before the key goes back to A; otherwise slot A could briefly take this combo
    // for its own.
    combo.SetIsEquipped(false);
    combo.SetComboId(ComboModel::NOT_EQUIPPED_ID);
    SetOwnerUnit(nullptr);
    combo.SetMeleeKey(Melee::MeleeKey::A);
    combo.Data().IsPlayerOwner->SetValue(false);
    return true;
}

bool ComboOwnership::IsAvailableToEquip(const IComboOwner& unit) const
{
    if (combo.IsEquipped())
        return false;
    // One limb at 0 is enough to refuse, while a combo without hits passes. Free keys are not
    // looked at, so TryEquip can still fail afterwards.
    for (const auto& hit : combo.SkillHits())
        for (const std::string& limb : hit->Limbs())
            if (unit.GetParameterValueByKey(ComboDamage::LimbStat(limb)) == 0)
                return false;
    return true;
}

} // namespace Content::Scripts::DataModels
