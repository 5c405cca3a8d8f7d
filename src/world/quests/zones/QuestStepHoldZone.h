#pragma once

#include "world/quests/zones/NodeVisibilityType.h"
#include "world/quests/zones/QuestStepZone.h"

namespace Engine {
class Slider;
}

namespace Vardello::Units {
class ZoneHoldNodeUnit;
}

namespace Vardello::Quests::Zones {

/// Where and when a hold zone places one of its nodes.
struct NodeSpawnPoint {
    std::string unitKey;
    Ref<SceneObject> point;
    /// The node's share of the zone's health.
    float hpWeight = 1;
    NodeVisibilityType visibilityType = NodeVisibilityType::AtGameStart;
    std::string questKey;
};

/// A zone with stationary node units to defend; the living nodes' weights are its health.
class QuestStepHoldZone : public QuestStepZone {
public:
    using Node = Units::ZoneHoldNodeUnit;

    std::vector<NodeSpawnPoint> nodeSpawnPoints;
    Ref<Slider> hpSlider;

    ZoneTypes ZoneType() const override { return ZoneTypes::Hold; }
    const std::vector<Ref<Node>>& SpawnedNodes() const { return spawnedNodes; }
    float ZoneHp() const { return zoneHp; }
    float ZoneHpMax() const { return zoneHpMax; }
    int CountAliveEnemiesInside() const;
    /// Fills the label's health bar.
    void SetHp01(float fraction);

    void RecalculateZoneHp();
    /// Called by a dying node.
    void NotifyNodeDestroyed(const Node& node);
    void SetNodesTargetable(bool targetable);
    void ReviveAllNodes();
    void SpawnNodesForQuest(std::string_view questKey);
    void SpawnNodesAtActivatorStart();
    /// Ends an attempt: its own nodes are revived for the next one, or removed if there is none.
    void CleanupNodesAtActivatorEnd(bool canRestart);
    void CleanupAllNodes();

    Event<QuestStepHoldZone&> OnZoneHpChanged;

private:
    void OnStart() override;
    void OnUpdate() override;
    Vec3 GetSpawnPosition(bool outside) const override;

    /// Does nothing until the game root exists.
    void ConnectToGame();
    void SpawnNodes(NodeVisibilityType type, std::string_view questKey = {});
    void SpawnNode(const NodeSpawnPoint& spawnPoint);
    void RemoveNodes(const std::function<bool(const Node&)>& shouldRemove);

    std::vector<Ref<Node>> spawnedNodes;
    float zoneHp = 0;
    float zoneHpMax = 0;
    bool connected = false;
};

} // namespace Vardello::Quests::Zones
