#pragma once

#include "world/quests/RuntimeQuest.h"

#include <unordered_map>

namespace Vardello::Quests {

/// Every quest of the game with its saved state, and the one place to hear of their changes.
class QuestStorage : public Tracked {
public:
    /// Builds the quests and resumes those that were running. Without both tables there are no quests.
    void InitializeAll(const QuestData* questData, const QuestStepData* stepData);

    /// In the order of the table.
    const std::vector<std::unique_ptr<RuntimeQuest>>& Quests() const { return quests; }
    /// Null for an unknown key.
    RuntimeQuest* Get(std::string_view key) const;
    bool IsCompleted(std::string_view key) const;
    /// Starts an unlocked quest and raises OnQuestStarted, which it does for one already started too.
    void StartQuest(std::string_view key);

    Event<RuntimeQuest&> OnQuestStarted;
    Event<RuntimeQuest&> OnQuestCompleted;
    Event<RuntimeQuest&> OnQuestChanged;

private:
    void CheckPendingStepActivations();

    std::vector<std::unique_ptr<RuntimeQuest>> quests;
    /// Signs and map icons ask after every NPC's quests in every frame. The keys are the quests' own strings.
    std::unordered_map<std::string_view, RuntimeQuest*> questsByKey;
};

} // namespace Vardello::Quests
