/*
 * Keeps the owner's side of equipping in order: its pool of free melee keys, its list of combos
 * and the chains in its weapon's combo tree. The functions hold no state of their own and edit the
 * owner's containers in place. Adding a key or a combo ends with a sort, so the order follows the
 * melee keys. For an owner without a weapon or a tree, the chain calls do nothing.
 */
#include "legacy/models/combos/ComboOwnerEquipment.h"

#include "legacy/melee/ComboTree.h"
#include "legacy/melee/MeleeWeapon.h"
#include "legacy/models/combos/ComboModel.h"

#include <algorithm>

namespace Content::Scripts::DataModels::ComboOwnerEquipment {

namespace {

/// The combo tree of the owner's weapon; null without a weapon or a tree.
std::shared_ptr<Melee::ComboTree> TreeOf(const IComboOwner& unit)
{
    const auto weapon = unit.MeleeWeapon();
    return weapon ? weapon->Combo() : nullptr;
}

} // namespace

std::optional<Melee::MeleeKey> TakeFreeKey(IComboOwner& unit)
{
    auto& freeKeys = unit.FreeMeleeKeys();
    if (freeKeys.empty())
        return std::nullopt;
    // Sorting first makes the front the lowest key, whatever order the list was in.
    std::ranges::sort(freeKeys);
    const Melee::MeleeKey key = freeKeys.front();
    freeKeys.erase(freeKeys.begin());
    return key;
}

void ClaimKey(IComboOwner& unit, Melee::MeleeKey key)
{
    auto& freeKeys = unit.FreeMeleeKeys();
    // A key that isn't in the pool is simply not found, so claiming it again changes nothing.
    std::erase(freeKeys, key);
    std::ranges::sort(freeKeys);
}

void ReturnKey(IComboOwner& unit, Melee::MeleeKey key)
{
    auto& freeKeys = unit.FreeMeleeKeys();
    freeKeys.push_back(key);
    std::ranges::sort(freeKeys);
}

std::int32_t AddChain(IComboOwner& unit, const std::vector<std::shared_ptr<Melee::ComboItem>>& items,
                      std::int32_t replacedId)
{
    const auto tree = TreeOf(unit);
    if (!tree)
        return ComboModel::NOT_EQUIPPED_ID;
    int rootId = ComboModel::NOT_EQUIPPED_ID;
    tree->ReplaceOrAdd(items, replacedId, rootId);
    return rootId;
}

void RemoveChain(IComboOwner& unit, std::int32_t rootId)
{
    if (const auto tree = TreeOf(unit))
        tree->Remove(rootId);
}

void Join(IComboOwner& unit, const std::shared_ptr<ComboModel>& combo)
{
    auto& combos = unit.Combos();
    if (std::ranges::find(combos, combo) == combos.end())
        combos.push_back(combo);
    // Sorted even if the combo was already listed, so a changed key moves it to its place; combos
    // with equal keys keep their order.
    std::ranges::stable_sort(combos, {}, [](const auto& each) { return each->MeleeKey(); });
}

void Leave(IComboOwner& unit, const ComboModel& combo)
{
    std::erase_if(unit.Combos(), [&combo](const auto& each) { return each.get() == &combo; });
}

} // namespace Content::Scripts::DataModels::ComboOwnerEquipment
