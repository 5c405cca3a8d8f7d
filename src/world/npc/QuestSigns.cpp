/*
 * Compares each NPC's current state with the one its sign was made for, every frame, and replaces
 * the sign only when they differ. The state and the sign are stored on the NPC, so this component
 * keeps no list of its own.
 */
#include "world/npc/QuestSigns.h"

#include "foundation/services/SceneObjectPool.h"
#include "world/npc/Npc.h"

namespace Vardello {

void NpcQuestSignHandlerSystem::OnUpdate()
{
    for (Npc* npc : NpcCache::Instance().Values())
        if (const QuestSignState state = npc->SignState(); state != npc->currentQuestSignState)
            ShowSign(*npc, state);
}

Template NpcQuestSignHandlerSystem::SignFor(QuestSignState state) const
{
    switch (state) {
    case QuestSignState::Exclamation:
        return exclamationSign;
    case QuestSignState::InProgress:
        return inProgressSign;
    case QuestSignState::ReadyToComplete:
        return readyToCompleteSign;
    case QuestSignState::None:
        break;
    }
    return {};
}

void NpcQuestSignHandlerSystem::ShowSign(Npc& npc, QuestSignState state) const
{
    if (SceneObject* shown = std::exchange(npc.questSign, nullptr))
        SceneObjectPool::Destroy(shown);
    // Stored even when the state has no template; otherwise OnUpdate would find a difference again
    // every frame.
    npc.currentQuestSignState = state;
    // The sign is made a child of the NPC, so it moves along with it.
    if (const Template sign = SignFor(state))
        npc.questSign =
            SceneObjectPool::Instantiate(sign, npc.Position() + Axis::Up * yPositionOffset, {}, &npc.Object());
}

} // namespace Vardello
