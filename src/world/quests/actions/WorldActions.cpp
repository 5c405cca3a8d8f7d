/*
 * Hooks the NPC, map zone, stations or spawners that a step names and turns their events into
 * progress. Those sought by key go through WhenRegistered, while training takes the stations at
 * hand and listens for later ones. The dialogue action adds no progress itself: it queues its
 * lines and withdraws them on deactivation. The spawner action keeps a set of cleared keys and
 * derives the step's progress from its size.
 */
#include "world/quests/actions/WorldActions.h"

#include "combat/units/OptionalKey.h"
#include "combat/units/Spawner.h"
#include "combat/units/SpawnersCache.h"
#include "economy/slot_trainer/SlotTrainerCache.h"
#include "economy/slot_trainer/SlotTrainerStation.h"
#include "world/map/MapZone.h"
#include "world/npc/Npc.h"
#include "world/quests/RuntimeQuestStep.h"
#include "world/systems/NearestToPlayer.h"
#include "world/systems/WhenRegistered.h"

namespace Vardello::Quests::Actions {

using SlotTrainer::SlotTrainerStation;

Npc* QuestStepActionDialog::FindNpc() const
{
    return NpcCache::Instance().Get(npcKey);
}

SceneObject* QuestStepActionDialog::TargetLocator() const
{
    return ObjectOf(FindNpc());
}

void QuestStepActionDialog::OnActivate()
{
    WhenRegistered(NpcCache::Instance(), npcKey, Activation(), [this](Npc& npc) { npc.AddDialogue(dialogueEntries); });
}

void QuestStepActionDialog::OnDeactivate()
{
    if (Npc* npc = FindNpc())
        npc->RemoveDialogue(dialogueEntries);
}

void QuestStepActionOpenMapZone::OnActivate()
{
    WhenRegistered(Map::MapZonesCache::Instance(), zoneKey, Activation(), [this](Map::MapZone& zone) {
        // A zone can report itself open while its opening still runs. That case goes on to wait
        // for OnZoneOpened.
        if (zone.IsOpen() && !zone.IsOpening()) {
            AddProgress(1);
            return;
        }
        // Subscribing comes first, so that an event raised within OpenZone is not missed.
        zone.OnZoneOpened.Subscribe(Activation(), [this] { AddProgress(1); });
        zone.OpenZone();
    });
}

SceneObject* QuestStepActionTrainingSessions::TargetLocator() const
{
    return ObjectOf(NearestToPlayer(SlotTrainerCache::Instance().Values(), [this](const SlotTrainerStation& station) {
        // An open zone is needed only to be pointed at; Watch counts spins at every matching
        // station.
        return Matches(station) && station.IsZoneOpen();
    }));
}

void QuestStepActionTrainingSessions::OnActivate()
{
    SlotTrainerCache& stations = SlotTrainerCache::Instance();
    for (SlotTrainerStation* station : stations.Values())
        if (station)
            Watch(*station);
    stations.OnRegister.Subscribe(Activation(),
                                  [this](const std::string&, SlotTrainerStation& station) { Watch(station); });
}

bool QuestStepActionTrainingSessions::Matches(const SlotTrainerStation& station) const
{
    return !IsKeySet(slotStationKey) || station.StationKey() == slotStationKey;
}

void QuestStepActionTrainingSessions::Watch(SlotTrainerStation& station)
{
    if (Matches(station))
        station.OnSpinComplete.Subscribe(Activation(), [this] { AddProgress(1); });
}

// Goes by list order, not by distance. With A cleared, B not registered and C still full, it
// returns C; once C is cleared too, it falls back to A.
SceneObject* QuestStepActionClearSpawner::TargetLocator() const
{
    SceneObject* firstCleared = nullptr;
    for (const std::string& key : spawnerKeys) {
        SceneObject* spawner = ObjectOf(SpawnersCache::Instance().Get(key));
        if (spawner && !clearedSpawners.contains(key))
            return spawner;
        if (!firstCleared)
            firstCleared = spawner;
    }
    return firstCleared;
}

void QuestStepActionClearSpawner::OnActivate()
{
    clearedSpawners.clear();
    for (const std::string& key : spawnerKeys) {
        // Counting a spawner can complete the step in the middle of this loop, and there may then
        // be no step left to serve.
        if (!Step())
            return;
        WhenRegistered(SpawnersCache::Instance(), key, Activation(), [this, key](Spawner& spawner) {
            spawner.OnBecameEmpty.Subscribe(Activation(), [this, key] { CountAsCleared(key); });
            // A spawner that has only just registered is not empty yet, but its save may say that it was cleared.
            if (spawner.IsEmpty() || spawner.WasPermanentlyCleared() || spawner.IsOnClearCooldown())
                CountAsCleared(key);
        });
    }
}

void QuestStepActionClearSpawner::CountAsCleared(const std::string& key)
{
    // A set, because a spawner can become empty more than once and must still count as one. The
    // divisor below likewise takes only distinct keys.
    clearedSpawners.insert(key);
    // Filling up to a level, instead of adding a share, neither rounds short nor counts a spawner again after a
    // restart.
    const double clearedShare = static_cast<double>(clearedSpawners.size()) /
                                std::set<std::string_view>(spawnerKeys.begin(), spawnerKeys.end()).size();
    // With a goal of 10 and two of four spawners cleared, the level is 5, so a step at 2.5 gets
    // another 2.5 and a step already at 5 gets 0. The last spawner adds whatever is still
    // required.
    AddProgressToStepOnly(clearedShare < 1 ? Step()->GoalAmount() * clearedShare - Step()->Progress()
                                           : Step()->RequiredToComplete());
}

} // namespace Vardello::Quests::Actions
