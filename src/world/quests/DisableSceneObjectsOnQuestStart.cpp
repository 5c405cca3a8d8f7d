/*
 * Waits for a quest to start and then switches its targets off, once. Subscribe is tried on
 * enabling and again on each update until the quest storage exists, then listens for the event and
 * also checks for a start that has already happened.
 */
#include "world/quests/DisableSceneObjectsOnQuestStart.h"

#include "world/root/GameManager.h"

namespace Vardello::Quests {

void DisableSceneObjectsOnQuestStart::OnEnable()
{
    Subscribe();
}

void DisableSceneObjectsOnQuestStart::OnDisable()
{
    // The subscription lasts only while enabled, so the next enabling has to make a new one.
    subscribed = false;
}

void DisableSceneObjectsOnQuestStart::OnUpdate()
{
    Subscribe();
}

void DisableSceneObjectsOnQuestStart::Subscribe()
{
    QuestStorage* storage = subscribed || triggered ? nullptr : GameManager::FindQuests();
    if (!storage)
        return;
    subscribed = true;
    storage->OnQuestStarted.Subscribe(WhileEnabled(), [this](const RuntimeQuest& quest) {
        if (questKey.empty() || quest.Key() == questKey)
            Trigger();
    });
    if (const RuntimeQuest* quest = storage->Get(questKey); quest && quest->IsStarted())
        Trigger();
}

void DisableSceneObjectsOnQuestStart::Trigger()
{
    // The event and the check in Subscribe can both lead here; only the first call acts.
    if (std::exchange(triggered, true))
        return;
    for (SceneObject* target : targets)
        if (target)
            target->SetActive(false);
    if (disableSelfSceneObject)
        Object().SetActive(false);
    else if (disableThisComponentAfterTriggered)
        SetEnabled(false);
}

} // namespace Vardello::Quests
