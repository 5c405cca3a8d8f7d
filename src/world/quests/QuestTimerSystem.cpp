#include "world/quests/QuestTimerSystem.h"

#include "world/root/GameManager.h"

namespace Vardello::Quests {

namespace {

void TickPreparation(RuntimeQuestStep& step)
{
    step.TickPrepare(Time::Delta());
    if (step.RemainingPrepareSeconds() > 0)
        return;
    step.StartMainTimerFromPreparation();
    step.Owner().MarkChanged();
}

void SettleTimeout(RuntimeQuestStep& step)
{
    switch (step.Definition().timer.endBehavior) {
    case QuestTimerEndBehavior::SuccessOnTimeout:
        step.Owner().AddProgress(step.RequiredToComplete());
        break;
    case QuestTimerEndBehavior::FailOnTimeout:
        step.FailAttempt(false);
        break;
    case QuestTimerEndBehavior::Manual:
        break;
    }
}

} // namespace

void QuestTimerSystem::OnUpdate()
{
    const QuestStorage* storage = GameManager::FindQuests();
    if (!storage)
        return;
    for (const auto& quest : storage->Quests()) {
        RuntimeQuestStep* step = quest->StepInProgress();
        if (!step || !step->HasTimeLimit() || quest->IsFailed())
            continue;
        if (step->IsPreparing())
            TickPreparation(*step);
        else if (step->IsTimeEnded())
            SettleTimeout(*step);
    }
}

} // namespace Vardello::Quests
