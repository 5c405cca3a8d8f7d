#include "world/quests/RuntimeQuest.h"

#include "combat/units/PlayerController.h"
#include "economy/loot/LootExtensions.h"
#include "economy/loot/LootWindows.h"
#include "economy/loot/PendingRewards.h"
#include "world/quests/QuestStorage.h"

#include <algorithm>
#include <stdexcept>

namespace Vardello::Quests {

RuntimeQuest::RuntimeQuest(std::shared_ptr<const Quest> definition, const QuestStepData& stepData,
                           QuestStorage& storage)
    : def(std::move(definition)), storage(storage), started("quest_" + def->key + "_started", false),
      stepIndex("quest_" + def->key + "_step_index", -1)
{
    if (def->stepKeys.empty())
        throw std::invalid_argument("Quest '" + Key() + "' has no steps");
    for (const std::string& stepKey : def->stepKeys) {
        std::shared_ptr<const QuestStep> step = stepData.GetByKey(stepKey);
        if (!step || step->goalAmount < 1)
            throw std::invalid_argument("Quest '" + Key() + "' has an unknown or goalless step '" + stepKey + "'");
        steps.push_back(RuntimeQuestStep::CreateFromTemplate(std::move(step), *this));
    }
    RepairSavedState();
}

void RuntimeQuest::RepairSavedState()
{
    const int stepCount = static_cast<int>(steps.size());
    int index = -1;
    if (IsStarted()) {
        index = 0;
        while (index + 1 < stepCount && steps[index]->IsCompleted())
            ++index;
    }
    if (stepIndex.Value() != index)
        stepIndex.SetValue(index);
    // A step that was full before its turn would have nothing left to complete it.
    for (int later = index + 1; later < stepCount; ++later)
        steps[later]->ClearProgress();
}

void RuntimeQuest::Resume()
{
    RuntimeQuestStep* step = StepInProgress();
    if (step && (!step->IsFailed() || step->Definition().timer.canRestartOnFailed))
        step->Activate();
}

bool RuntimeQuest::IsUnlocked() const
{
    const QuestUnlockCondition& condition = def->unlockCondition;
    return condition.unlockType == QuestUnlockType::None || storage.IsCompleted(condition.questKey);
}

bool RuntimeQuest::IsStarted() const
{
    return started.Value();
}

bool RuntimeQuest::IsCompleted() const
{
    return IsStarted() && std::ranges::all_of(steps, &RuntimeQuestStep::IsCompleted);
}

bool RuntimeQuest::IsFailed() const
{
    return IsStarted() && std::ranges::any_of(steps, &RuntimeQuestStep::IsFailed);
}

int RuntimeQuest::StepIndex() const
{
    return stepIndex.Value();
}

RuntimeQuestStep* RuntimeQuest::ActiveStep() const
{
    return StepIndex() < 0 ? nullptr : steps[StepIndex()].get();
}

RuntimeQuestStep* RuntimeQuest::StepInProgress() const
{
    RuntimeQuestStep* step = ActiveStep();
    return step && !step->IsCompleted() ? step : nullptr;
}

RuntimeQuestStep* RuntimeQuest::TryGetStep(std::string_view stepKey) const
{
    const auto step = std::ranges::find(steps, stepKey, &RuntimeQuestStep::Key);
    return step == steps.end() ? nullptr : step->get();
}

float RuntimeQuest::CurrentProgress() const
{
    float sum = 0;
    for (const auto& step : steps)
        sum += step->Progress();
    return sum;
}

float RuntimeQuest::MaxProgress() const
{
    float sum = 0;
    for (const auto& step : steps)
        sum += step->GoalAmount();
    return sum;
}

void RuntimeQuest::StartQuest()
{
    if (IsStarted() || !IsUnlocked())
        return;
    started.SetWithoutSave(true);
    stepIndex.SetValue(0);
    GetFirstStep()->Activate();
    MarkChanged();
}

void RuntimeQuest::AddProgress(float amount)
{
    RuntimeQuestStep* step = StepInProgress();
    if (!(amount > 0) || !step || !AcceptsProgress(*step))
        return;

    // Activating a step may add progress of its own, so the active step is looked up afresh each time.
    for (; step && amount > 0; step = StepInProgress()) {
        const float share = std::min(amount, step->RequiredToComplete());
        amount -= share;
        step->AddProgress(share);
        if (!step->IsCompleted()) {
            // A timed step may gain a little every frame; a later write takes that along.
            if (!step->HasTimeLimit())
                step->progress.Flush();
            break;
        }
        if (step == steps.back().get()) {
            CompleteQuest();
            return;
        }
        stepIndex.SetValue(StepIndex() + 1);
        step->Deactivate();
        ActiveStep()->Activate();
    }
    MarkChanged();
}

bool RuntimeQuest::AcceptsProgress(RuntimeQuestStep& step)
{
    if (!step.IsUnlocked() || (step.HasTimeLimit() && !step.TimerStarted()))
        return false;
    if (step.IsTimeEnded()) {
        const QuestTimerEndBehavior endBehavior = step.Definition().timer.endBehavior;
        if (endBehavior == QuestTimerEndBehavior::FailOnTimeout)
            step.FailAttempt(false);
        if (endBehavior != QuestTimerEndBehavior::SuccessOnTimeout)
            return false;
    }
    return !step.IsFailed();
}

void RuntimeQuest::Fail()
{
    if (IsFailed())
        return;
    for (std::size_t index = std::max(0, StepIndex()); index < steps.size(); ++index)
        steps[index]->MarkFailed(false);
    MarkChanged();
}

void RuntimeQuest::CompleteQuest()
{
    // Queuing the rewards is the first write since the last progress, so the save gets both or neither.
    ClaimRewards();
    steps.back()->progress.Flush();
    steps.back()->Deactivate();
    MarkChanged();
    OnCompleted.Raise();
}

void RuntimeQuest::ClaimRewards() const
{
    if (def->rewards.empty())
        return;
    if (auto* pending = Service<Loot::PendingRewards>::Get())
        pending->Enqueue(Loot::LootExtensions::CollapseCopy(def->rewards));
    else if (auto* window = Service<Loot::ILootRewardWindow>::Get())
        window->ShowRewards(def->rewards);
    else if (auto* player = Service<PlayerController>::Get())
        Loot::LootExtensions::CollectAll(def->rewards, player);
}

} // namespace Vardello::Quests
