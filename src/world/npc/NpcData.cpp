/*
 * Answers an NPC's quest questions by walking its list of offers in order and asking the quest
 * storage for the live state of each. Nothing is cached, so the answers follow the quests'
 * progress. Without a storage no quest is found.
 */
#include "world/npc/NpcData.h"

#include "world/quests/actions/WorldActions.h"
#include "world/root/GameManager.h"

#include <algorithm>

namespace Vardello {

using Quests::RuntimeQuest;

namespace {

/// The first of the NPC's quests that exists and passes the test, or null.
template <class Test>
RuntimeQuest* FindQuest(const NpcDefinition& npc, Test test)
{
    // Keys that the storage does not know are skipped, so a missing quest does not block those
    // behind it.
    if (const Quests::QuestStorage* storage = GameManager::FindQuests())
        for (const QuestsToStart& offer : npc.questsToStart)
            if (RuntimeQuest* quest = storage->Get(offer.questKey); quest && test(*quest))
                return quest;
    return nullptr;
}

} // namespace

std::string NpcDefinition::GetNextAvailableQuestKey() const
{
    // Only the first uncompleted quest is considered. With A completed, B running and C unlocked
    // the result is empty, and C has its turn only once B is completed.
    const RuntimeQuest* next = FindQuest(*this, [](const RuntimeQuest& quest) { return !quest.IsCompleted(); });
    return next && !next->IsStarted() && next->IsUnlocked() ? next->Key() : std::string();
}

std::vector<Quests::DialogueEntry> NpcDefinition::GetStartDialoguesForQuest(std::string_view questKey) const
{
    const auto offer = std::ranges::find(questsToStart, questKey, &QuestsToStart::questKey);
    return offer == questsToStart.end() ? std::vector<Quests::DialogueEntry>() : offer->dialogueEntries;
}

RuntimeQuest* NpcDefinition::FirstRunningQuest() const
{
    return FindQuest(*this, [](const RuntimeQuest& quest) { return quest.IsRunning(); });
}

void NpcDefinition::CompleteActiveDialogueStep() const
{
    // Looks for the dialogue step itself, not for the first running quest, whose current step may
    // be of another kind.
    RuntimeQuest* talkedAbout = FindQuest(*this, [](const RuntimeQuest& quest) {
        const Quests::RuntimeQuestStep* step = quest.StepInProgress();
        return step && dynamic_cast<const Quests::Actions::QuestStepActionDialog*>(step->Action());
    });
    if (talkedAbout)
        talkedAbout->AddProgress(1);
}

std::shared_ptr<NpcDefinition> NpcData::GetByKey(std::string_view key) const
{
    const auto entry = std::ranges::find(entries, key, &NpcDefinition::key);
    // An empty key finds nothing, even if an entry has an empty key too.
    return key.empty() || entry == entries.end() ? nullptr : *entry;
}

} // namespace Vardello
