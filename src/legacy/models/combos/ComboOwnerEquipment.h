#pragma once

#include "legacy/models/combos/IComboOwner.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Melee {
class ComboItem;
}

namespace Content::Scripts::DataModels {

/// What equipping a combo changes on its owner: the free melee keys, kept in ascending order; the combo list, kept in
/// the order of the combos' keys; and the chains of the combo tree of the owner's weapon.
namespace ComboOwnerEquipment {

/// Takes the lowest free key; none when every key is taken.
std::optional<Melee::MeleeKey> TakeFreeKey(IComboOwner& unit);
/// Marks the key as taken, for a saved combo that comes back on it.
void ClaimKey(IComboOwner& unit, Melee::MeleeKey key);
/// Makes the key free again.
void ReturnKey(IComboOwner& unit, Melee::MeleeKey key);
/// Puts the items into the weapon's tree as one chain, in place of the chain rooted at replacedId; the new chain's
/// root id, or ComboModel::NOT_EQUIPPED_ID when the owner has no tree.
std::int32_t AddChain(IComboOwner& unit, const std::vector<std::shared_ptr<Melee::ComboItem>>& items,
                      std::int32_t replacedId);
/// Takes the chain rooted at the id, with all below it, out of the weapon's tree.
void RemoveChain(IComboOwner& unit, std::int32_t rootId);
/// Adds the combo to the owner's list unless it is there, and puts the list in key order.
void Join(IComboOwner& unit, const std::shared_ptr<ComboModel>& combo);
/// Takes the combo out of the owner's list.
void Leave(IComboOwner& unit, const ComboModel& combo);

} // namespace ComboOwnerEquipment

} // namespace Content::Scripts::DataModels
