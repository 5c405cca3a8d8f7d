#pragma once

#include "legacy/units/world/WorldMapElement.h"

#include <memory>
#include <string>

namespace Content::Scripts::DataModels {
class NpcModel;
}

namespace Content::Scripts::Npcs {

class Npc;

/// The talk bubbles over NPCs, as the NPCs reach them; the talk window fills this slot, and an empty one means
/// nobody to show them.
class INpcTalkBubbles {
public:
    virtual void AddBubble(Npc& npc) = 0;
    virtual void RemoveBubble(Npc& npc) = 0;

protected:
    ~INpcTalkBubbles() = default;
};

/// An NPC of the scene, tied by key to its model: it is in the NPC registry from its creation, shows its talk bubble
/// while the player stands in its trigger area and it can talk, and has an icon on the minimap.
class Npc final : public World::WorldMapElement {
public:
    std::string npcKey;
    /// The sign above it, placed by the sign system; or none.
    Engine::Ref<Engine::SceneObject> QuestSign;

    /// Null until its first frame; a key without a model is the missing-child error of the NPCs model.
    DataModels::NpcModel* Model() const { return model.get(); }
    /// While the player stands in its area and it has something to say: it stops as soon as the talk is had.
    bool ShowTalkView() const;

    /// Its dialogue icon while it can talk, else its normal one; none without a model.
    std::string MapItemKey() const override;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    std::shared_ptr<DataModels::NpcModel> model;
    bool playerInside = false;
};

} // namespace Content::Scripts::Npcs
