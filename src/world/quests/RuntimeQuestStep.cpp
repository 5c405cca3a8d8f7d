#include "world/quests/RuntimeQuestStep.h"

#include "foundation/services/TimeService.h"
#include "world/quests/QuestStepAction.h"
#include "world/quests/QuestStorage.h"

#include <cmath>

namespace Vardello::Quests {

RuntimeQuestStep::RuntimeQuestStep(std::shared_ptr<const QuestStep> definition, RuntimeQuest& owner)
    : def(std::move(definition)), owner(owner), progress("quest_" + owner.Key() + "_step_" + def->key + "_progress"),
      failed("quest_" + owner.Key() + "_step_" + def->key + "_failed")
{
}

const std::string& RuntimeQuestStep::OwnerQuestKey() const
{
    return owner.Key();
}

SceneObject* RuntimeQuestStep::TargetLocator() const
{
    return def->action ? def->action->TargetLocator() : nullptr;
}

float RuntimeQuestStep::Progress() const
{
    return progress.Value() > 0 ? std::min(progress.Value(), static_cast<float>(GoalAmount())) : 0;
}

float RuntimeQuestStep::RequiredToComplete() const
{
    return GoalAmount() - Progress();
}

bool RuntimeQuestStep::IsCompleted() const
{
    return RequiredToComplete() <= 0;
}

bool RuntimeQuestStep::IsFailed() const
{
    return failed.Value();
}

bool RuntimeQuestStep::IsUnlocked() const
{
    const QuestStepUnlockCondition& condition = def->unlockCondition;
    if (condition.unlockType == StepUnlockType::None)
        return true;
    const RuntimeQuest* quest = owner.Storage().Get(condition.questKey);
    if (!quest)
        return false;
    if (condition.unlockType == StepUnlockType::AtQuest)
        return quest->IsCompleted();
    const RuntimeQuestStep* step = quest->TryGetStep(condition.questStepKey);
    return step && step->IsCompleted();
}

void RuntimeQuestStep::Activate()
{
    pendingActivation = !IsUnlocked();
    if (pendingActivation)
        return;
    ResetTimer();
    if (def->action)
        def->action->Activate(*this);
}

void RuntimeQuestStep::TryActivateIfUnlocked()
{
    if (pendingActivation)
        Activate();
}

void RuntimeQuestStep::Deactivate()
{
    if (def->action)
        def->action->Deactivate();
}

void RuntimeQuestStep::MarkFailed(bool resetProgress)
{
    if (resetProgress)
        progress.SetWithoutSave(0);
    failed.SetValue(true);
    ResetTimer();
    owner.MarkChanged();
}

void RuntimeQuestStep::FailAttempt(bool resetProgress)
{
    if (def->timer.canRestartOnFailed)
        MarkFailed(resetProgress);
    else
        owner.Fail();
}

void RuntimeQuestStep::AddProgress(float amount)
{
    // Adding what is required can round to just under the goal.
    progress.SetWithoutSave(amount >= RequiredToComplete() ? GoalAmount() : Progress() + amount);
}

void RuntimeQuestStep::ClearProgress()
{
    if (progress.Value() != 0)
        progress.SetValue(0);
}

bool RuntimeQuestStep::HasTimeLimit() const
{
    return def->timer.useTimeLimit && def->timer.timeLimitSeconds > 0;
}

GameTime RuntimeQuestStep::EndStepTime() const
{
    return startTime.value().AddSeconds(def->timer.timeLimitSeconds + std::ceil(pausedSeconds));
}

bool RuntimeQuestStep::IsTimeEnded() const
{
    return HasTimeLimit() && TimerStarted() && TimeService::InPast(EndStepTime());
}

int RuntimeQuestStep::RemainingSecondsToEnd() const
{
    if (!HasTimeLimit() || !TimerStarted())
        return 0;
    return std::max(0, CeilToInt((EndStepTime() - TimeService::Now()).TotalSeconds()));
}

bool RuntimeQuestStep::HasPrepare() const
{
    return def->timer.useTimeLimit && def->timer.prepareSeconds > 0;
}

int RuntimeQuestStep::RemainingPrepareSeconds() const
{
    return IsPreparing() ? CeilToInt(prepareSecondsRemaining) : 0;
}

bool RuntimeQuestStep::TryRestart(bool resetProgress)
{
    if (!HasTimeLimit())
        return false;
    const bool attemptIsOver = IsFailed() || IsTimeEnded();
    if (attemptIsOver ? !def->timer.canRestartOnFailed : TimerStarted())
        return false;

    const bool prepares = HasPrepare() && !TimerStarted();
    ResetTimer();
    if (prepares)
        prepareSecondsRemaining = static_cast<float>(def->timer.prepareSeconds);
    else
        startTime = TimeService::Now();
    if (resetProgress)
        progress.SetWithoutSave(0);
    failed.SetValue(false);
    return true;
}

void RuntimeQuestStep::TickPrepare(float deltaSeconds)
{
    if (IsPreparing() && deltaSeconds > 0)
        prepareSecondsRemaining = std::max(0.f, prepareSecondsRemaining - deltaSeconds);
}

void RuntimeQuestStep::StartMainTimerFromPreparation()
{
    if (TimerStarted())
        return;
    ResetTimer();
    startTime = TimeService::Now();
}

void RuntimeQuestStep::AddPause(float deltaSeconds)
{
    if (HasTimeLimit() && TimerStarted() && deltaSeconds > 0)
        pausedSeconds += deltaSeconds;
}

void RuntimeQuestStep::ResetTimer()
{
    startTime.reset();
    prepareSecondsRemaining = 0;
    pausedSeconds = 0;
}

} // namespace Vardello::Quests
