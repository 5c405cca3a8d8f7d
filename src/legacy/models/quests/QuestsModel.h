#pragma once

#include "legacy/models/quests/QuestStepsModel.h"
#include "legacy/models/simple/AutoConfiguredParentModel.h"

namespace Content::Scripts::DataModels {

using Data::Scripts::QuestConfig;

/// A chain of steps: started once, progress poured into the active step, the next one activated as each ends.
class QuestModel final : public ChildModel<QuestConfig, QuestData> {
public:
    QuestModel(Engine::Lifetime lifetime, std::shared_ptr<const QuestConfig> entry, std::shared_ptr<QuestData> data);

    bool Started() const { return Data().Started->Value(); }
    bool IsAvailableToStart() const { return !Started(); }
    bool IsUnlocked() const { return true; }
    std::int32_t StepIndex() const { return Data().StepIndex->Value(); }
    /// This quest's steps, in the order in which they were made.
    const std::vector<std::shared_ptr<QuestStepModel>>& Steps() const { return steps.Value(); }
    /// Null before the start and for a quest without steps.
    std::shared_ptr<QuestStepModel> ActiveStep() const;
    /// Started, and every step at its goal; a quest without steps is completed once started.
    bool IsCompleted() const { return isCompleted.Value(); }
    float CurrentProgress() const;
    float MaxProgress() const;
    /// For the quest screens; not saved.
    Engine::Atom<bool> SelectedToPreview{false};

    /// Makes the steps and activates the first; nothing when started already.
    void StartQuest();
    /// Fills the active step, then the next ones; what is left after the last is dropped. Saves once at the end, so
    /// that the file never holds a finished step that is still the active one.
    void AddProgress(float amount);
    /// Does nothing, and is meant to: a completed quest is already told by IsCompleted and saved with its last step, so
    /// the hook for the moment of completion has nothing left to do, and nothing calls it.
    void OnQuestComplete() {}

    void OnInitialize() override;

private:
    Engine::Computed<std::vector<std::shared_ptr<QuestStepModel>>> steps;
    Engine::Computed<bool> isCompleted;
};

class QuestsModel final : public AutoConfiguredParentModel<QuestModel, QuestConfig, QuestData, QuestsModel> {
public:
    QuestsModel(Engine::Lifetime lifetime, std::shared_ptr<const Config<QuestConfig>> config, GameData& data);

    const std::vector<std::shared_ptr<QuestModel>>& All() const { return Values(); }
    /// Started and not completed.
    const std::vector<std::shared_ptr<QuestModel>>& ActiveQuests() const { return activeQuests.Value(); }
    /// The started quests, those still running first.
    const std::vector<std::shared_ptr<QuestModel>>& QuestToShow() const { return questToShow.Value(); }
    std::shared_ptr<QuestModel> SelectedToPreview() const { return selectedToPreview.Value(); }

private:
    Engine::Computed<std::vector<std::shared_ptr<QuestModel>>> activeQuests;
    Engine::Computed<std::vector<std::shared_ptr<QuestModel>>> questToShow;
    Engine::Computed<std::shared_ptr<QuestModel>> selectedToPreview;
};

} // namespace Content::Scripts::DataModels
