/*
 * Drives quests through the same runtime objects that the game uses, and reports in the log. The
 * actions go through QuestStorage's list in its own order, so "first running" and "before the
 * target" depend on that order. Progress is fed in one step at a time, in just the amount that the
 * active step asks for. Opening a zone is the one part that runs as a task; the quest work is done
 * before the call returns.
 */
#include "devtools/cheats/QuestCheats.h"

#include "engine/tasks/Waits.h"
#include "world/map/MapNames.h"
#include "world/map/MapZone.h"
#include "world/quests/QuestNames.h"
#include "world/quests/QuestStorage.h"

namespace Vardello::Cheats::QuestCheats {

using Quests::QuestStorage;
using Quests::RuntimeQuest;

namespace {

Task<> OpenAndReport(Map::MapZone& zone)
{
    co_await WaitFor(zone.OpenZone());
    Log::Info("[Cheat] Opened map zone: {}", zone.zoneKey);
}

void OpenMapZoneByKey(const std::string& zoneKey)
{
    if (Map::MapZone* zone = Map::MapZonesCache::Instance().Get(zoneKey))
        StartTask(*zone, OpenAndReport(*zone));
    else
        Log::Info("[Cheat] Map zone not found: {}", zoneKey);
}

/// False when the quest is locked, or has a step that takes no progress now.
bool PlayThrough(RuntimeQuest& quest)
{
    // The start goes through the storage, whereas StartAllQuests calls the quest itself.
    if (!quest.IsStarted())
        quest.Storage().StartQuest(quest.Key());
    // One pass for each step bounds the loop: a quest of 3 steps gets at most 3 calls. A step that
    // takes no progress now uses up the passes instead of hanging the game, and the quest then
    // counts as skipped.
    for (std::size_t pass = 0; pass < quest.Steps().size() && quest.IsRunning(); ++pass)
        quest.AddProgress(quest.ActiveStep()->RequiredToComplete());
    return quest.IsCompleted();
}

} // namespace

void CompleteCurrentQuestStep(QuestStorage& storage)
{
    const auto quest = std::ranges::find_if(storage.Quests(), &RuntimeQuest::IsRunning);
    if (quest == storage.Quests().end()) {
        Log::Info("[Cheat] No active quest found");
    } else if (const Quests::RuntimeQuestStep* step = (*quest)->ActiveStep()) {
        Log::Info("[Cheat] Completing step: {}, required: {}", step->Key(), step->RequiredToComplete());
        (*quest)->AddProgress(step->RequiredToComplete());
    }
}

void StartAllQuests(QuestStorage& storage)
{
    int started = 0;
    for (const auto& quest : storage.Quests())
        if (!quest->IsStarted()) {
            quest->StartQuest();
            // Starting may be refused, so the count adds 1 only when the quest reads as started
            // afterwards.
            started += quest->IsStarted();
        }
    Log::Info("[Cheat] Started {} quests", started);
}

void OpenTestZoneAndCompleteQuestsToGhostFighter(QuestStorage& storage)
{
    constexpr const char* Zone = Map::MapZoneNames::TEST_ZONE_01;
    constexpr const char* Target = Quests::QuestNames::GHOST_FIGHTER;
    // Only launches the opening; the quests below are played without waiting for it.
    OpenMapZoneByKey(Zone);

    int completed = 0, skipped = 0;
    for (const auto& quest : storage.Quests()) {
        if (quest->Key() == Target)
            break;
        ++(PlayThrough(*quest) ? completed : skipped);
    }
    // Without the target the loop above never breaks, so the whole list has been played by now.
    if (!storage.Get(Target))
        Log::Warning("[Cheat] Target quest '{}' not found in runtime quest list.", Target);
    Log::Info("[Cheat] Opened zone '{}'. Completed {} quests before '{}', skipped {}.", Zone, completed, Target,
              skipped);
}

} // namespace Vardello::Cheats::QuestCheats
