#pragma once

#include "foundation/Prelude.h"
#include "foundation/services/GameTime.h"
#include "foundation/services/Savable.h"
#include "world/quests/QuestData.h"

namespace Vardello::Quests {

class RuntimeQuest;

/// The live state of one step of a quest: its saved progress and failure, and its timer, which is not saved.
/// The main timer runs on the game clock, the preparation on scaled time.
class RuntimeQuestStep : public Tracked {
public:
    RuntimeQuestStep(std::shared_ptr<const QuestStep> definition, RuntimeQuest& owner);
    /// A new step of the quest for the definition, with its saved cells.
    static std::unique_ptr<RuntimeQuestStep> CreateFromTemplate(std::shared_ptr<const QuestStep> definition,
                                                                RuntimeQuest& owner)
    {
        return std::make_unique<RuntimeQuestStep>(std::move(definition), owner);
    }

    const QuestStep& Definition() const { return *def; }
    const std::string& Key() const { return def->key; }
    int GoalAmount() const { return def->goalAmount; }
    StepLockedDisplayType LockedDisplayType() const { return def->unlockCondition.lockedDisplayType; }
    RuntimeQuest& Owner() const { return owner; }
    const std::string& OwnerQuestKey() const;
    /// Null for a step without one.
    QuestStepAction* Action() const { return def->action.get(); }
    /// Where the step's action points, or null.
    SceneObject* TargetLocator() const;

    /// From 0 to the goal, whatever the save holds.
    float Progress() const;
    /// What is left to the goal; the step is completed when nothing is.
    float RequiredToComplete() const;
    bool IsCompleted() const;
    bool IsFailed() const;
    /// Always without an unlock condition; else once the quest, or the step, that it names is completed.
    bool IsUnlocked() const;
    /// The step became the active one while it was locked.
    bool PendingActivation() const { return pendingActivation; }

    /// Arms the action, or leaves that pending while the step is locked.
    void Activate();
    /// Activates a step whose activation is pending; it stays pending while the step is locked.
    void TryActivateIfUnlocked();
    /// Disarms the action.
    void Deactivate();
    /// Fails this attempt, stops the timer and tells the quest's listeners.
    void MarkFailed(bool resetProgress);
    /// Fails the attempt if the step may be restarted, else the whole quest.
    void FailAttempt(bool resetProgress);

    /// Timed, with a limit above 0.
    bool HasTimeLimit() const;
    bool TimerStarted() const { return startTime.has_value(); }
    /// Only once the timer has started.
    GameTime EndStepTime() const;
    /// Only for a timed step whose timer runs: the end has passed, on the game clock.
    bool IsTimeEnded() const;
    /// Rounded up; 0 unless the timer of a timed step runs.
    int RemainingSecondsToEnd() const;
    /// Timed, with a preparation that comes before the main timer.
    bool HasPrepare() const;
    bool PrepareStarted() const { return prepareSecondsRemaining > 0; }
    bool IsPreparing() const { return HasPrepare() && PrepareStarted() && !TimerStarted(); }
    /// Rounded up; 0 unless preparing.
    int RemainingPrepareSeconds() const;

    /// Begins an attempt; false for a step that is not timed, is still running, or has failed for good.
    bool TryRestart(bool resetProgress);
    /// Counts the preparation down while it runs.
    void TickPrepare(float deltaSeconds);
    /// Starts the main timer now, unless it runs already.
    void StartMainTimerFromPreparation();
    /// Pushes the end of a running timer back.
    void AddPause(float deltaSeconds);

private:
    friend class RuntimeQuest;

    /// Leaves writing the save to the quest.
    void AddProgress(float amount);
    void ClearProgress();
    void ResetTimer();

    std::shared_ptr<const QuestStep> def;
    RuntimeQuest& owner;
    Savable<float> progress;
    Savable<bool> failed;
    bool pendingActivation = false;
    std::optional<GameTime> startTime;
    float prepareSecondsRemaining = 0;
    float pausedSeconds = 0;
};

} // namespace Vardello::Quests
