/*
 * Shows a pickup's amount, icon and rarity, and follows it across the screen. Bind fills the label
 * once, Tick puts it over the pickup, and GiveWay then shifts it off labels already on the board.
 */
#include "ui/hud/overlays/WorldLootUniversalView.h"

#include "economy/loot/LootExtensions.h"
#include "economy/loot/LootPickupGeneric.h"
#include "engine/ui/Text.h"
#include "foundation/text/IconUtils.h"
#include "foundation/ui/ScreenLabelBoard.h"
#include "ui/hud/overlays/EnemyLootPreviewItemView.h"

namespace Vardello {

void WorldLootUniversalView::Bind(Loot::LootPickupGeneric& pickup)
{
    // The loot is dereferenced untested, so the pickup must have some; WorldLootWindow::Bind
    // checks that first.
    const Loot::ALootable& loot = *pickup.loot;
    target = pickup.Object();

    text->SetText(Loot::LootExtensions::GetPopupAmountText(&loot, true));
    const std::string iconKey = Loot::LootExtensions::GetPopupIconKey(&loot);
    // A view can be bound again, so the icon is switched on as well as off.
    icon->Object().SetActive(!iconKey.empty());
    if (!iconKey.empty())
        RawImageExtensions::ApplyIconByKey(*icon, iconKey);
    ShowRarityBackground(rarityBackgroundStyle, loot);
    // Its size is the one of this text on the board from the first frame on.
    Layout::RebuildNow(Object());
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
    // Starts again from the pickup's own place, so shifts made by GiveWay do not add up over the
    // frames.
    Rt().SetAnchoredPosition(ComputeBestLocalPosition(camera, root));
}

void WorldLootUniversalView::GiveWay(LabelSpreader& board)
{
    if (target)
        PlaceDrawnOnBoard(Rt(), Object(), board);
}

} // namespace Vardello
