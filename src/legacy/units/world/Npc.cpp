/*
 * An NPC joins the registry on creation, so its position can be asked for by key before its first
 * frame. The model, the talk bubble and the minimap icon follow on start, and destruction takes it
 * out of all three places. The talk bubble and the icon depend on the model's CanTalk, asked at
 * each call.
 */
#include "legacy/units/world/Npc.h"

#include "engine/scene/SceneObject.h"
#include "foundation/services/LegacyService.h"
#include "legacy/models/quests/NpcsModel.h"
#include "legacy/models/quests/QuestServices.h"
#include "legacy/units/CharacterUnitCache.h"

namespace Content::Scripts::Npcs {

namespace {

/// Where the registered NPCs stand, for the quests' dialogue steps.
class NpcPositions final : public INpcsCache {
public:
    std::optional<Engine::Vec3> GetNpcPosition(const std::string& npcKey) const override
    {
        // An unregistered key gives no position rather than an error.
        const Npc* npc = Utils::NpcsCache::GetNpc(npcKey);
        return npc ? std::optional(npc->Position()) : std::nullopt;
    }
};

} // namespace

void Npc::OnCreate()
{
    Utils::NpcsCache::Cache().Register(npcKey, *this);
    // The first NPC to find the slot empty fills it. The object has no state and reads the
    // registry at each call, so one serves all NPCs and it can stay when any of them goes.
    if (!Utils::Service<INpcsCache>::Get())
        Utils::Service<INpcsCache>::Set(std::make_shared<NpcPositions>());
}

void Npc::OnStart()
{
    WatchPlayer([this](bool inside) { playerInside = inside; });
    auto& npcs = Utils::Service<DataModels::NpcsModel>::Require();
    // The lookup comes before the bubble and the minimap are told, since both the talk check and
    // the icon key need the model.
    model = npcs.TryGet(npcKey);
    if (!model)
        npcs.Get(npcKey);
    if (INpcTalkBubbles* bubbles = Utils::Service<INpcTalkBubbles>::Get())
        bubbles->AddBubble(*this);
    RegisterMapElement();
}

void Npc::OnDestroy()
{
    Utils::NpcsCache::Cache().Unregister(npcKey);
    UnRegisterMapElement();
    if (INpcTalkBubbles* bubbles = Utils::Service<INpcTalkBubbles>::Get())
        bubbles->RemoveBubble(*this);
}

bool Npc::ShowTalkView() const
{
    return playerInside && model && model->CanTalk();
}

std::string Npc::MapItemKey() const
{
    if (!model)
        return {};
    return model->CanTalk() ? model->MinimapDialogItemKey() : model->MinimapItemKey();
}

} // namespace Content::Scripts::Npcs
