#pragma once

#include "world/quests/RuntimeQuestStep.h"

namespace Vardello::Quests {

class QuestStorage;

/// The live, saved state of one quest. All progress enters through AddProgress.
class RuntimeQuest : public Tracked {
public:
    /// Throws std::invalid_argument for a quest that could never end: no steps, an unknown step, a goal below 1.
    RuntimeQuest(std::shared_ptr<const Quest> definition, const QuestStepData& stepData, QuestStorage& storage);

    const Quest& Definition() const { return *def; }
    const std::string& Key() const { return def->key; }
    QuestStorage& Storage() const { return storage; }

    bool IsUnlocked() const;
    bool IsStarted() const;
    bool IsCompleted() const;
    /// Started and not completed; it may have failed.
    bool IsRunning() const { return IsStarted() && !IsCompleted(); }
    bool IsFailed() const;

    const std::vector<std::unique_ptr<RuntimeQuestStep>>& Steps() const { return steps; }
    /// -1 before the start; the last step's once completed.
    int StepIndex() const;
    /// The step at StepIndex, or null.
    RuntimeQuestStep* ActiveStep() const;
    /// The active step while there is something left to do in it, else null.
    RuntimeQuestStep* StepInProgress() const;
    /// Null for a quest without steps.
    RuntimeQuestStep* GetFirstStep() const { return steps.empty() ? nullptr : steps.front().get(); }
    /// The first step with that key, or null.
    RuntimeQuestStep* TryGetStep(std::string_view stepKey) const;
    /// Summed over all steps.
    float CurrentProgress() const;
    float MaxProgress() const;

    /// Nothing when already started or still locked. QuestStorage::StartQuest also tells the world.
    void StartQuest();
    /// Fills the active step and pours the rest into those after it. Ignored while the active step is locked, has
    /// failed, or is timed and not running.
    void AddProgress(float amount);
    /// Fails the active step and all after it.
    void Fail();
    void MarkChanged() { OnChanged.Raise(); }

    Event<> OnChanged;
    Event<> OnCompleted;

private:
    friend class QuestStorage;

    /// Brings a saved index and saved progress that disagree in line with each other.
    void RepairSavedState();
    /// Arms the step that the player was on.
    void Resume();
    /// Also settles a timer that has run out since the last frame.
    bool AcceptsProgress(RuntimeQuestStep& step);
    void CompleteQuest();
    void ClaimRewards() const;

    std::shared_ptr<const Quest> def;
    QuestStorage& storage;
    Savable<bool> started;
    Savable<int> stepIndex;
    std::vector<std::unique_ptr<RuntimeQuestStep>> steps;
};

} // namespace Vardello::Quests
