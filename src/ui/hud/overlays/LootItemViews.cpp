/*
 * Fills a reward card from type-erased grid data. One shared Bind checks the record, then asks
 * virtual hooks for the icon key and the amount, so a kind of card overrides just what differs.
 */
#include "ui/hud/overlays/LootItemViews.h"

#include "economy/loot/LootExtensions.h"
#include "engine/ui/Text.h"
#include "foundation/text/IconUtils.h"

namespace Vardello::Loot {

void LootRewardItemView::Bind(const std::any& data)
{
    // The pointer form of any_cast gives null for data of another type, where the reference form
    // would throw.
    const LootPtr* held = std::any_cast<LootPtr>(&data);
    const LootPtr record = held ? *held : nullptr;
    if (!record || !Accepts(*record)) {
        // An empty complaint makes a mismatch silent, as the potion charge card does.
        if (!Complaint().empty())
            Log::Error("{}, got {}", Complaint(), record ? record->ToString() : "null");
        return;
    }

    loot = record;
    amountText->SetText(AmountText(*loot));
    // A pooled card must not keep the icon of its last reward.
    if (const std::string key = IconKey(*loot); key.empty())
        icon->SetSprite({});
    else
        RawImageExtensions::ApplyIconByKey(*icon, key);
}

std::string LootRewardItemView::AmountText(const ALootable& record) const
{
    return LootExtensions::GetPopupAmountText(&record, false);
}

std::string GemsLootView::IconKey(const ALootable& record) const
{
    return LootExtensions::GetPopupIconKey(&record);
}

std::string StatLootView::GetIconKey(Stats::MainStatType type)
{
    switch (type) {
    case Stats::MainStatType::Hands:
        return "stat_hands";
    case Stats::MainStatType::Legs:
        return "stat_legs";
    case Stats::MainStatType::Spin:
        return "stat_spin";
    case Stats::MainStatType::Jump:
        return "stat_jump";
    case Stats::MainStatType::HP:
        return "HP";
    default:
        return {};
    }
}

std::string StatLootView::IconKey(const ALootable& record) const
{
    // The static cast relies on Bind, which calls this hook after Accepts has matched the record's
    // exact type to StatLoot.
    return GetIconKey(static_cast<const StatLoot&>(record).statType);
}

} // namespace Vardello::Loot
