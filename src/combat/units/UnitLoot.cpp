/*
 * Edits a unit's rolled loot and raises OnPrerolledLootChanged after the list has changed, so that
 * listeners read the new loot.
 */
#include "combat/units/UnitLoot.h"

namespace Vardello {

void UnitLoot::AddPrerolledLoot(Loot::LootPtr loot)
{
    prerolledLoot.push_back(std::move(loot));
    OnPrerolledLootChanged.Raise(LootCarrier());
}

void UnitLoot::RemovePrerolledLoot(const std::function<bool(const Loot::ALootable&)>& matches)
{
    // Null entries never reach the matcher, so they survive every removal here.
    if (std::erase_if(prerolledLoot, [&](const Loot::LootPtr& loot) { return loot && matches(*loot); }) > 0)
        OnPrerolledLootChanged.Raise(LootCarrier());
}

void UnitLoot::ClearPrerolledLoot()
{
    if (!prerolledLoot.empty())
        SetPrerolledLoot({});
}

void UnitLoot::SetPrerolledLoot(Loot::LootList loot)
{
    prerolledLoot = std::move(loot);
    OnPrerolledLootChanged.Raise(LootCarrier());
}

} // namespace Vardello
