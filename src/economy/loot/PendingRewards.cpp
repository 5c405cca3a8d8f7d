/*
 * Feeds the saved queue of rewards to the reward window and removes them once that window has
 * closed. Each frame first drops what a closed window has granted, then hands the whole queue to a
 * free window. Entries stay in the queue while on show, and shownCount marks how many at its front
 * were handed over. The converters at the top turn the list into a JSON array and back.
 */
#include "economy/loot/PendingRewards.h"

#include "economy/loot/LootWindows.h"
#include "economy/loot/LootableConverter.h"
#include "foundation/services/RunService.h"

namespace Vardello {

Json SaveConverter<Loot::LootList>::Write(const Loot::LootList& loot)
{
    Json::Array array;
    for (const Loot::LootPtr& record : loot)
        array.push_back(Loot::LootableConverter::Write(record.get()));
    return array;
}

Loot::LootList SaveConverter<Loot::LootList>::Read(const Json& json)
{
    Loot::LootList loot;
    // Read gives no record for null or an unknown kind, so the loaded list holds no null entries.
    for (const Json& item : json.AsArray())
        if (Loot::LootPtr record = Loot::LootableConverter::Read(item))
            loot.push_back(std::move(record));
    return loot;
}

} // namespace Vardello

namespace Vardello::Loot {

void PendingRewards::Bootstrap()
{
    StartRunService<PendingRewards>("PendingRewards");
}

void PendingRewards::OnCreate()
{
    Service<PendingRewards>::Set(this);
    queue.emplace(SaveKey);
}

void PendingRewards::Enqueue(const LootPtr& loot)
{
    if (loot)
        Enqueue(LootList{loot});
}

void PendingRewards::Enqueue(const LootList& loot)
{
    LootList longer = Queue();
    // New records go to the end, because DropGranted relies on the shown ones staying at the
    // front.
    std::ranges::copy_if(loot, std::back_inserter(longer), [](const LootPtr& record) { return record != nullptr; });
    queue->SetValue(std::move(longer));
}

void PendingRewards::OnUpdate()
{
    // This must come first: otherwise a window that has just closed would be given the same
    // rewards again.
    DropGranted();
    ILootRewardWindow* window = Service<ILootRewardWindow>::Get();
    if (!window || window->IsShowingRewards() || Queue().empty())
        return;
    shownIn = window;
    shownCount = Queue().size();
    window->ShowRewards(LootList(Queue()));
}

void PendingRewards::DropGranted()
{
    // A window that was destroyed while open has granted nothing, so its rewards stay.
    if (!shownIn || shownIn->IsShowingRewards())
        return;
    shownIn = nullptr;
    // Rewards that arrived while the window was open survive: with 5 queued and 3 shown, the last
    // 2 remain.
    queue->SetValue(LootList(Queue().begin() + static_cast<std::ptrdiff_t>(shownCount), Queue().end()));
}

} // namespace Vardello::Loot
