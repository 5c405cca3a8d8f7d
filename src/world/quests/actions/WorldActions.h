#pragma once

#include "world/quests/QuestStepAction.h"
#include "world/quests/dialogue/DialogueLine.h"

#include <set>

namespace Vardello {
class Npc;
}
namespace Vardello::SlotTrainer {
class SlotTrainerStation;
}

// The steps that send the player to a person or a place.
namespace Vardello::Quests::Actions {

/// Queues lines on an NPC, which credits the step once they have been spoken.
class QuestStepActionDialog : public QuestStepAction {
public:
    std::string npcKey;
    std::vector<DialogueEntry> dialogueEntries;

    /// Null when the scene has no such NPC.
    Npc* FindNpc() const;
    SceneObject* TargetLocator() const override;

private:
    void OnActivate() override;
    void OnDeactivate() override;
};

/// Opens a map zone, and completes once it is open and its show is over.
class QuestStepActionOpenMapZone : public QuestStepAction {
public:
    std::string zoneKey;

private:
    void OnActivate() override;
};

/// Counts the spins at a gym station.
class QuestStepActionTrainingSessions : public QuestStepAction {
public:
    /// Empty or "NONE" means every station.
    std::string slotStationKey;

    SceneObject* TargetLocator() const override;

private:
    void OnActivate() override;

    bool Matches(const SlotTrainer::SlotTrainerStation& station) const;
    void Watch(SlotTrainer::SlotTrainerStation& station);
};

/// Fills its step by an equal share for each of its spawners that is, or becomes, empty.
class QuestStepActionClearSpawner : public QuestStepAction {
public:
    std::vector<std::string> spawnerKeys;

    SceneObject* TargetLocator() const override;

private:
    void OnActivate() override;

    void CountAsCleared(const std::string& key);

    std::set<std::string> clearedSpawners;
};

} // namespace Vardello::Quests::Actions
