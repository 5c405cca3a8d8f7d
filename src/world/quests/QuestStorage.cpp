#include "world/quests/QuestStorage.h"

namespace Vardello::Quests {

void QuestStorage::InitializeAll(const QuestData* questData, const QuestStepData* stepData)
{
    for (const auto& quest : quests)
        if (RuntimeQuestStep* step = quest->ActiveStep())
            step->Deactivate();
    questsByKey.clear();
    quests.clear();
    if (!questData || !stepData)
        return;

    for (const auto& definition : questData->quests) {
        RuntimeQuest& quest = *quests.emplace_back(std::make_unique<RuntimeQuest>(definition, *stepData, *this));
        questsByKey.emplace(quest.Key(), &quest);
        quest.OnChanged.Subscribe(*this, [this, &quest] { OnQuestChanged.Raise(quest); });
        quest.OnCompleted.Subscribe(*this, [this, &quest] {
            CheckPendingStepActivations();
            OnQuestCompleted.Raise(quest);
        });
    }
    // Only now: a step may be unlocked by a quest that comes after its own.
    for (const auto& quest : quests)
        quest->Resume();
}

RuntimeQuest* QuestStorage::Get(std::string_view key) const
{
    const auto quest = questsByKey.find(key);
    return quest == questsByKey.end() ? nullptr : quest->second;
}

bool QuestStorage::IsCompleted(std::string_view key) const
{
    const RuntimeQuest* quest = Get(key);
    return quest && quest->IsCompleted();
}

void QuestStorage::StartQuest(std::string_view key)
{
    RuntimeQuest* quest = Get(key);
    if (!quest || !quest->IsUnlocked())
        return;
    quest->StartQuest();
    OnQuestStarted.Raise(*quest);
}

void QuestStorage::CheckPendingStepActivations()
{
    for (const auto& quest : quests) {
        RuntimeQuestStep* step = quest->StepInProgress();
        if (step && step->PendingActivation() && step->IsUnlocked()) {
            step->TryActivateIfUnlocked();
            quest->MarkChanged();
        }
    }
}

} // namespace Vardello::Quests
