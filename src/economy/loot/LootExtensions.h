#pragma once

#include "economy/loot/ALootable.h"

/// Collects, merges and labels lists of loot records. Null records are skipped.
namespace Vardello::Loot::LootExtensions {

/// Gives every record in order, even to a player who is full.
void CollectAll(const LootList& loot, PlayerController* player);
/// Merges equal records into the first of each. A merged record is a new one: whoever else holds the old sees no
/// change.
LootList& Collapse(LootList& loot);
/// The same merge as a list of new records.
LootList CollapseCopy(const LootList& loot);

/// Both are empty for no record.
std::string GetPopupIconKey(const ALootable* loot);
std::string GetPopupAmountText(const ALootable* loot, bool withPlus);

} // namespace Vardello::Loot::LootExtensions
