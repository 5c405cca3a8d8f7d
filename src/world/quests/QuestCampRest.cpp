/*
 * Listens for completed quests and passes each to RestCampsOf, which compares the enemy kind of
 * every cached camp with what the quest's steps ask for. Camps are matched by kind alone, so one
 * where the player never fought is held as well.
 */
#include "world/quests/QuestCampRest.h"

#include "combat/units/Spawner.h"
#include "combat/units/SpawnersCache.h"
#include "world/quests/QuestStepAction.h"
#include "world/quests/QuestStorage.h"
#include "world/root/GameManager.h"

namespace Vardello::Quests {

namespace {

bool AskedFor(const RuntimeQuest& quest, const std::string& unitKey)
{
    // One matching step is enough; a step without an action asks for nothing.
    return std::ranges::any_of(
        quest.Steps(), [&unitKey](const auto& step) { return step->Action() && step->Action()->AsksFor(unitKey); });
}

} // namespace

void QuestCampRest::OnStart()
{
    if (QuestStorage* quests = GameManager::FindQuests())
        quests->OnQuestCompleted.Subscribe(*this, [](RuntimeQuest& quest) { RestCampsOf(quest); });
}

void QuestCampRest::RestCampsOf(const RuntimeQuest& quest)
{
    for (Spawner* camp : SpawnersCache::Instance().Values())
        if (camp && AskedFor(quest, camp->enemyKey))
            camp->HoldRefillUntilThePlayerLeaves();
}

} // namespace Vardello::Quests
