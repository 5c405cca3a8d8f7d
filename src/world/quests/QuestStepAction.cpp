#include "world/quests/QuestStepAction.h"

#include "world/quests/RuntimeQuest.h"
#include "world/quests/activators/QuestStepActivatorCache.h"

namespace Vardello::Quests {

void QuestStepAction::Activate(RuntimeQuestStep& activeStep)
{
    Deactivate();
    step = activeStep;
    OnActivate();
}

void QuestStepAction::Deactivate()
{
    if (!step)
        return;
    activation.Reset();
    OnDeactivate();
    step = nullptr;
}

void QuestStepAction::AddProgress(float amount)
{
    if (step)
        step->Owner().AddProgress(amount);
}

void QuestStepAction::AddProgressToStepOnly(double amount)
{
    if (step)
        AddProgress(static_cast<float>(std::min<double>(amount, step->RequiredToComplete())));
}

SceneObject* QuestStepAction::WaitingActivator() const
{
    if (!step || !step->Definition().timer.useTimeLimit || step->TimerStarted())
        return nullptr;
    const auto* activator = Activators::QuestStepActivatorCache::Instance().Get(step->Definition().timer.activatorKey);
    return activator ? &activator->Place() : nullptr;
}

} // namespace Vardello::Quests
