#include "ui/hud/overlays/LootRewardWindow.h"

#include "combat/units/PlayerController.h"
#include "economy/loot/LootExtensions.h"
#include "economy/loot/PendingRewards.h"
#include "economy/loot/SimLootConfig.h"

namespace Vardello {

using namespace Loot;

namespace {

constexpr Vec2 CardSize{190};
constexpr std::size_t MaxCentredCards = 3;

} // namespace

void LootRewardWindow::RegisterService()
{
    Service<LootRewardWindow>::Set(this);
    Service<ILootRewardWindow>::Set(this);
}

void LootRewardWindow::SetData(const LootList& loot, bool needCollapse)
{
    for (const LootPtr& record : loot) {
        if (record) {
            received.push_back(record);
            currentLoot.push_back(record);
        }
    }
    if (needCollapse)
        currentLoot = LootExtensions::CollapseCopy(currentLoot);
    if (IsOpen())
        FillGrid();
}

void LootRewardWindow::ShowRewards(const LootList& loot)
{
    SetData(loot, true);
    Open();
}

void LootRewardWindow::FillGrid()
{
    const SimLootConfig* config = SimLootConfig::Current();
    if (currentLoot.empty() || !config)
        return;
    lootGrid->childAlignment = currentLoot.size() <= MaxCentredCards ? Align::MiddleCenter : Align::MiddleLeft;
    lootGrid->Fill(currentLoot, ViewSize::Fixed(CardSize),
                   [config](const LootPtr& record) { return config->GetViewPrefabForLoot(record.get()); });
}

void LootRewardWindow::OnClose()
{
    lootGrid->UnFill();
    received.clear();
    // A reward may complete a quest, which opens this window again on rewards of its own. So the list is emptied first,
    // and the queue is told now: by its next look it would take its rewards to be still on show.
    if (PendingRewards* pending = Service<PendingRewards>::Get())
        pending->DropGranted();
    LootExtensions::CollectAll(std::exchange(currentLoot, {}), Service<PlayerController>::Get());
}

void LootRewardWindow::OnQuit()
{
    PendingRewards* pending = Service<PendingRewards>::Get();
    if (!pending)
        return;
    for (const LootPtr& record : pending->Queue())
        if (const auto queued = std::ranges::find(received, record); queued != received.end())
            received.erase(queued);
    if (!received.empty())
        pending->Enqueue(std::exchange(received, {}));
}

} // namespace Vardello
