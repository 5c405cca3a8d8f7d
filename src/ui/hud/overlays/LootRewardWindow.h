#pragma once

#include "economy/loot/LootWindows.h"
#include "foundation/ui/GridScroll.h"
#include "foundation/ui/SimWindowBase.h"

namespace Vardello {

/// Shows rewards as a row of cards, and grants each exactly once, when it closes. Those that are still in it when the
/// game quits wait among the pending rewards for the next start.
class LootRewardWindow final : public SimWindowBase, public Loot::ILootRewardWindow {
public:
    Ref<HorizontalGridScroll> lootGrid;

    void RegisterService() override;

    /// Adds rewards to those not yet granted; with needCollapse each stack gets one card. The caller then opens it.
    void SetData(const Loot::LootList& loot, bool needCollapse);
    /// One record for each card.
    const Loot::LootList& CurrentLoot() const { return currentLoot; }

    bool IsShowingRewards() const override { return IsOpen(); }
    void ShowRewards(const Loot::LootList& loot) override;

private:
    void OnOpen() override { FillGrid(); }
    void OnClose() override;
    void OnQuit() override;

    void FillGrid();

    Loot::LootList currentLoot;
    /// The records as they were handed over, by which those of the pending queue are known.
    Loot::LootList received;
};

} // namespace Vardello
