#include "legacy/units/systems/NpcQuestSignHandlerSystem.h"

#include "engine/scene/ObjectPool.h"
#include "engine/scene/SceneObject.h"
#include "legacy/models/quests/NpcsModel.h"
#include "legacy/units/CharacterUnitCache.h"
#include "legacy/units/world/Npc.h"

namespace Content::Scripts::Systems {

void NpcQuestSignHandlerSystem::OnUpdate()
{
    for (Npcs::Npc* npc : Utils::NpcsCache::Cache().Values()) {
        const DataModels::NpcModel* model = npc->Model();
        const bool canTalk = model && model->CanTalk();
        if (!npc->QuestSign && canTalk) {
            npc->QuestSign = &Engine::ObjectPool::Pick(
                questSignTemplate, npc->Position() + Engine::Vec3(0, yPositionOffset, 0), Engine::Quat(1, 0, 0, 0),
                PoolSize, Engine::ObjectPool::Forever, &npc->Object());
            // One sign a frame: the NPCs after this one are looked at next frame.
            return;
        }
        if (npc->QuestSign && !canTalk) {
            Engine::ObjectPool::Release(*npc->QuestSign, questSignTemplate);
            npc->QuestSign = nullptr;
        }
    }
}

} // namespace Content::Scripts::Systems
