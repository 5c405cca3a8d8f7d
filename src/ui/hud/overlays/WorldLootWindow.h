#pragma once

#include "economy/loot/LootPickupGeneric.h"
#include "economy/loot/LootWindows.h"
#include "foundation/ui/LabelSpreader.h"
#include "foundation/ui/SimWindowBase.h"
#include "ui/hud/overlays/WorldLootUniversalView.h"

namespace Vardello {

/// Keeps a label over every pickup that is bound to it. Where labels would overlap, the older keeps its place, and all
/// keep off the HUD, the bars and the texts over the fight.
class WorldLootWindow final : public SimWindowBase, public Loot::IWorldLootLabels {
public:
    Ref<RectTransform> viewsRoot;
    Template worldLootUniversalViewPrefab;

    bool IsConstant() const override { return true; }
    void RegisterService() override;

    /// Does nothing for a pickup without loot, or one that has a label.
    void Bind(Loot::LootPickupGeneric& pickup) override;
    void Unbind(Loot::LootPickupGeneric& pickup) override;
    int CountByLootViewKey(std::string_view lootViewKey) const override;

private:
    void OnOpen() override;
    void OnAfterCamera() override;

    /// Pickups are bound as they are dropped, so this is oldest first.
    WorldViews<Loot::LootPickupGeneric, WorldLootUniversalView> views;
};

} // namespace Vardello
