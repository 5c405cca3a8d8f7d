/*
 * Gives out, merges and labels loot records. Merging works on clones, so amounts are never added
 * to a record that another holder shares.
 */
#include "economy/loot/LootExtensions.h"

#include "economy/loot/LootKinds.h"
#include "economy/wallet/CurrencyNames.h"
#include "foundation/services/EnumNames.h"
#include "foundation/text/FormatUtils.h"

namespace Vardello::Loot::LootExtensions {

void CollectAll(const LootList& loot, PlayerController* player)
{
    if (!player)
        return;
    // A copy: collecting may complete a quest, and so change the list.
    for (const LootPtr& record : LootList(loot))
        if (record)
            record->Collect(player);
}

LootList& Collapse(LootList& loot)
{
    return loot = CollapseCopy(loot);
}

LootList CollapseCopy(const LootList& loot)
{
    LootList merged;
    for (const LootPtr& record : loot) {
        if (!record)
            continue;
        // The first of each group keeps its place. If Equals holds for the first and third of
        // three records with amounts 5, 2 and 3, the result is 8 and 2.
        const auto stack = std::ranges::find_if(merged, [&](const LootPtr& other) { return other->Equals(*record); });
        if (stack == merged.end())
            merged.push_back(record->Clone());
        else
            (*stack)->amount += record->amount;
    }
    return merged;
}

std::string GetPopupIconKey(const ALootable* loot)
{
    // Stats and gems have icon keys of their own; other kinds use their stack key.
    if (const auto* stat = dynamic_cast<const StatLoot*>(loot))
        return "STAT_" + EnumNames<Stats::MainStatType>::GetName(stat->statType);
    if (dynamic_cast<const GemsLoot*>(loot))
        return CurrencyNames::GEMS;
    return loot ? loot->StackKey() : std::string();
}

std::string GetPopupAmountText(const ALootable* loot, bool withPlus)
{
    return loot ? (withPlus ? "+" : "") + Utils::FormatUtils::Format(loot->amount, -1) : std::string();
}

} // namespace Vardello::Loot::LootExtensions
