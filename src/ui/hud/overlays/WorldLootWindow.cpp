#include "ui/hud/overlays/WorldLootWindow.h"

namespace Vardello {

using Loot::LootPickupGeneric;

void WorldLootWindow::RegisterService()
{
    Service<WorldLootWindow>::Set(this);
    Service<Loot::IWorldLootLabels>::Set(this);
}

void WorldLootWindow::Bind(LootPickupGeneric& pickup)
{
    if (pickup.loot && views.Add(pickup, worldLootUniversalViewPrefab, *viewsRoot))
        layoutDirty = true;
}

void WorldLootWindow::Unbind(LootPickupGeneric& pickup)
{
    if (views.Remove(pickup))
        layoutDirty = true;
}

int WorldLootWindow::CountByLootViewKey(std::string_view lootViewKey) const
{
    int count = 0;
    views.ForEach([&](const LootPickupGeneric& pickup, const WorldLootUniversalView&) {
        count += pickup.loot && pickup.loot->LootViewKey() == lootViewKey;
    });
    return count;
}

void WorldLootWindow::OnAfterCamera()
{
    views.Tick(*viewsRoot);
    if (!std::exchange(layoutDirty, false))
        return;
    spreader.Clear();
    views.ForEach([this](const LootPickupGeneric&, WorldLootUniversalView& label) {
        label.GlideTo(spreader.Place(label.BestPosition(), label.HalfExtents()));
    });
}

} // namespace Vardello
