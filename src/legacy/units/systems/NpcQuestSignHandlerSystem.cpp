/*
 * Runs the shared sign walk over the cached NPCs on each update, so an NPC carries a sign while
 * its model can talk and loses it once the model is missing or has nothing to say.
 */
#include "legacy/units/systems/NpcQuestSignHandlerSystem.h"

#include "legacy/models/quests/NpcsModel.h"
#include "legacy/units/CharacterUnitCache.h"
#include "legacy/units/systems/QuestSignWalk.h"
#include "legacy/units/world/Npc.h"

namespace Content::Scripts::Systems {

void NpcQuestSignHandlerSystem::OnUpdate()
{
    PlaceQuestSigns(
        Utils::NpcsCache::Cache().Values(), questSignTemplate, yPositionOffset, PoolSize,
        [](const Npcs::Npc& npc) { return npc.Model() && npc.Model()->CanTalk(); },
        [](Npcs::Npc& npc) -> Engine::Ref<Engine::SceneObject>& { return npc.QuestSign; });
}

} // namespace Content::Scripts::Systems
