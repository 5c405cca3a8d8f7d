#include "ui/hud/overlays/WorldLootUniversalView.h"

#include "economy/loot/LootExtensions.h"
#include "economy/loot/LootPickupGeneric.h"
#include "engine/ui/Text.h"
#include "foundation/text/IconUtils.h"
#include "ui/hud/overlays/EnemyLootPreviewItemView.h"

namespace Vardello {

void WorldLootUniversalView::Bind(Loot::LootPickupGeneric& pickup)
{
    const Loot::ALootable& loot = *pickup.loot;
    target = pickup.Object();
    targetOffset = currentOffset = {};

    text->SetText(Loot::LootExtensions::GetPopupAmountText(&loot, true));
    const std::string iconKey = Loot::LootExtensions::GetPopupIconKey(&loot);
    icon->Object().SetActive(!iconKey.empty());
    if (!iconKey.empty())
        RawImageExtensions::ApplyIconByKey(*icon, iconKey);
    ShowRarityBackground(rarityBackgroundStyle, loot);

    constexpr Vec2 UnmeasuredHalf{50, 15};
    Layout::RebuildNow(Object());
    const Vec2 size = Rt().Size();
    halfExtents = size.x > 0 && size.y > 0 ? size / 2.f : UnmeasuredHalf;
}

Vec2 WorldLootUniversalView::ComputeBestLocalPosition(const Camera& camera, const RectTransform& root) const
{
    const Vec3 anchor = target ? target->Position() : Vec3{};
    return WorldToOverlay(camera, root, anchor + worldOffset, offset);
}

void WorldLootUniversalView::Tick(const Camera& camera, const RectTransform& root)
{
    if (!target)
        return;
    bestPosition = ComputeBestLocalPosition(camera, root);
    currentOffset = Lerp(currentOffset, targetOffset, Time::Delta() * lerpSpeed);
    Rt().SetAnchoredPosition(bestPosition + currentOffset);
}

} // namespace Vardello
