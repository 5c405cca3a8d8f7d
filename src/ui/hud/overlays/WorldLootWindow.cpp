/*
 * Ties labels to pickups and drives them: views holds the pairs, OnAfterCamera moves the labels
 * with their pickups, and the board's Marks turn lets them claim free room one after another.
 */
#include "ui/hud/overlays/WorldLootWindow.h"

#include "foundation/ui/ScreenLabelBoard.h"

namespace Vardello {

using Loot::LootPickupGeneric;

void WorldLootWindow::RegisterService()
{
    Service<WorldLootWindow>::Set(this);
    Service<Loot::IWorldLootLabels>::Set(this);
}

void WorldLootWindow::Bind(LootPickupGeneric& pickup)
{
    if (pickup.loot)
        views.Add(pickup, worldLootUniversalViewPrefab, *viewsRoot);
}

void WorldLootWindow::Unbind(LootPickupGeneric& pickup)
{
    views.Remove(pickup);
}

int WorldLootWindow::CountByLootViewKey(std::string_view lootViewKey) const
{
    int count = 0;
    views.ForEach([&](const LootPickupGeneric& pickup, const WorldLootUniversalView&) {
        // The comparison adds 1 or 0, and the null test before it keeps a pickup that has lost its
        // loot from being dereferenced.
        count += pickup.loot && pickup.loot->LootViewKey() == lootViewKey;
    });
    return count;
}

void WorldLootWindow::OnOpen()
{
    // The subscription is scoped to the open window, so OnClose needs no matching step.
    OnScreenLabelTurn(LabelTurn::Marks).Subscribe(WhileOpen(), [this](LabelSpreader& board) {
        if (IsActiveAndEnabled())
            views.ForEach([&board](const LootPickupGeneric&, WorldLootUniversalView& label) { label.GiveWay(board); });
    });
}

void WorldLootWindow::OnAfterCamera()
{
    views.Tick(*viewsRoot);
}

} // namespace Vardello
