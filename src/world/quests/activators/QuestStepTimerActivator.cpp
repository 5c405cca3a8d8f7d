/*
 * Lets the player begin or retry a timed step at a spot in the world, by walking in, by a button
 * or through an interaction prompt. The steps it serves are not stored but looked up in the quest
 * storage whenever they are needed. Refresh works out the content's visibility and the prompt from
 * the present state, so it has to run after everything that alters them: at the start, on a quest
 * change, and when the player enters or leaves.
 */
#include "world/quests/activators/QuestStepTimerActivator.h"

#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "world/interaction/InteractableOutline.h"
#include "world/interaction/InteractionSystem.h"
#include "world/root/GameManager.h"

#include <algorithm>

namespace Vardello::Quests::Activators {

void QuestStepTimerActivator::OnStart()
{
    Register();
    if (startOrRestartButton)
        startOrRestartButton->OnClick.Subscribe(*this, [this] { StartOrRestart(false); });
    if (QuestStorage* storage = GameManager::FindQuests())
        storage->OnQuestChanged.Subscribe(*this, &QuestStepTimerActivator::Refresh);
    Refresh();
}

void QuestStepTimerActivator::Register()
{
    QuestStepActivatorCache::Instance().RegisterOrReplace(*this);
}

void QuestStepTimerActivator::Unregister()
{
    QuestStepActivatorCache::Instance().Unregister(activatorKey);
}

void QuestStepTimerActivator::OnPlayerEnter(PlayerController&)
{
    isPlayerInside = true;
    // The start comes before Refresh, which then already sees the attempt running.
    if (autoStartOnEnter && ServesUnlockedStep())
        StartOrRestart(false);
    Refresh();
}

void QuestStepTimerActivator::OnPlayerExit(PlayerController&)
{
    isPlayerInside = false;
    Refresh();
}

void QuestStepTimerActivator::StartOrRestart(bool resetProgress)
{
    std::vector<std::string> restarted;
    for (RuntimeQuestStep* step : ServedSteps()) {
        // Either flag is enough to reset progress. A step that refuses to restart is passed over,
        // and its quest is not marked as changed.
        if (!step->TryRestart(resetProgress || resetProgressOnRestart))
            continue;
        restarted.push_back(step->OwnerQuestKey());
        step->Owner().MarkChanged();
    }
    // By now every served step has been restarted; the error only reports that several quests
    // share this key.
    if (restarted.size() > 1)
        Log::Error("[QuestStepTimerActivator] misconfigured activator '{}': restarted {} quests [{}]. Activator must "
                   "be unique per active step.",
                   activatorKey, restarted.size(), Join(restarted, ", "));
}

std::vector<RuntimeQuestStep*> QuestStepTimerActivator::ServedSteps() const
{
    std::vector<RuntimeQuestStep*> served;
    // A quest contributes at most one step, the one in progress.
    if (const QuestStorage* storage = GameManager::FindQuests())
        for (const auto& quest : storage->Quests())
            if (auto* step = quest->StepInProgress(); step && step->Definition().timer.activatorKey == activatorKey)
                served.push_back(step);
    return served;
}

bool QuestStepTimerActivator::ServesUnlockedStep() const
{
    const std::vector<RuntimeQuestStep*> served = ServedSteps();
    // Only the first served step is asked, in the order of the storage.
    return !served.empty() && served.front()->IsUnlocked();
}

bool QuestStepTimerActivator::ShouldShowContent() const
{
    if (visibilityType == ActivatorVisibilityType::AtGameStart)
        return true;
    const QuestStorage* storage = GameManager::FindQuests();
    return storage && std::ranges::any_of(storage->Quests(), [this](const auto& quest) {
               const RuntimeQuestStep* step = quest->StepInProgress();
               // AtQuestStart accepts any step of the named quest, as long as one is in progress;
               // the remaining type wants one particular step.
               return step && (visibilityType == ActivatorVisibilityType::AtQuestStart ? quest->Key() == questKey
                                                                                       : step->Key() == questStepKey);
           });
}

void QuestStepTimerActivator::Refresh()
{
    // Without content there is nothing to hide, so the prompt then depends on the other conditions
    // alone.
    const bool visible = !content || ShouldShowContent();
    if (content)
        content->SetActive(visible);
    ShowPrompt(visible && isPlayerInside && !autoStartOnEnter && ServesUnlockedStep() && !IsAttemptRunning());
}

bool QuestStepTimerActivator::IsAttemptRunning() const
{
    return std::ranges::any_of(ServedSteps(), [](const RuntimeQuestStep* step) {
        // A timer that has started and run out is no longer an attempt, so the prompt may return
        // for another try.
        return step->IsPreparing() || (step->TimerStarted() && !step->IsTimeEnded());
    });
}

void QuestStepTimerActivator::ShowPrompt(bool shown)
{
    if (worldCanvasHolder)
        worldCanvasHolder->SetActive(shown);
    if (interactableOutline)
        interactableOutline->SetOutlined(shown);
    // The offer may outlive this activator, so its callback holds a Ref and checks it before use.
    // Hiding withdraws the offer under the same object that made it.
    if (shown)
        Interaction::Offer(
            {Interaction::InteractionType::ActivatorInteraction, Object(), [self = Ref<QuestStepTimerActivator>(this)] {
                 if (self)
                     self->StartOrRestart(false);
             }});
    else
        Interaction::Withdraw(Object());
}

} // namespace Vardello::Quests::Activators
