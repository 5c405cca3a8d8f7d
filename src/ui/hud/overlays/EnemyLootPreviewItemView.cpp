/*
 * Fills a loot preview with the rounded amount, the icon and, for combo shards, a background
 * styled by rarity.
 */
#include "ui/hud/overlays/EnemyLootPreviewItemView.h"

#include "combat/Balance/ComboBalance.h"
#include "economy/loot/LootKinds.h"
#include "engine/ui/Text.h"
#include "foundation/services/EnumNames.h"
#include "foundation/text/FormatUtils.h"
#include "foundation/text/IconUtils.h"

namespace Vardello {

void ShowRarityBackground(Style* style, const Loot::ALootable& loot)
{
    if (!style)
        return;
    const auto* shards = dynamic_cast<const Loot::ShardsLoot*>(&loot);
    // Shards without a combo key count as having no rarity, so no lookup is made with an empty
    // key. The object is switched either way, since an earlier Bind may have left it showing.
    const bool hasRarity = shards && !shards->comboKey.empty();
    style->Object().SetActive(hasRarity);
    if (hasRarity)
        style->Apply(EnumNames<ComboRarity>::GetName(Balance::ComboBalance::GetComboRarityByKey(shards->comboKey)));
}

void EnemyLootPreviewItemView::Bind(const Loot::ALootable& loot)
{
    amountText->SetText(std::to_string(FormatUtils::RoundToIntUnsafe(loot.amount)));
    RawImageExtensions::ApplyIconByKey(*icon, loot.StackKey());
    ShowRarityBackground(rarityBackgroundStyle, loot);
}

} // namespace Vardello
