/*
 * Places a hold zone's nodes and keeps the zone's health as the summed weights of those alive.
 * Nodes appear when the game root is found, when their quest runs or when the zone is activated,
 * and all of them pass through SpawnNode into spawnedNodes. Activation makes them targetable and
 * deactivation locks them again. Code that changes which nodes live has to call RecalculateZoneHp
 * for the health to follow.
 */
#include "world/quests/zones/QuestStepHoldZone.h"

#include "combat/units/UnitCache.h"
#include "combat/units/ZoneHoldNodeUnit.h"
#include "engine/ui/Slider.h"
#include "world/root/GameManager.h"

#include <algorithm>

namespace Vardello::Quests::Zones {

namespace {
/// A spawn point that has a node this near counts as taken.
constexpr float MinNodeSpacing = 0.5f;
} // namespace

void QuestStepHoldZone::OnStart()
{
    // The order matters: nodes spawn untargetable, so they must exist before the lock is lifted,
    // and the health must count them too.
    OnActivated.Subscribe(*this, [this] {
        SpawnNodesAtActivatorStart();
        SetNodesTargetable(true);
        RecalculateZoneHp();
    });
    OnDeactivated.Subscribe(*this, [this] { SetNodesTargetable(false); });
    ConnectToGame();
    QuestStepZone::OnStart();
}

void QuestStepHoldZone::OnUpdate()
{
    // Tries again on each update until the game root is there; after that the call returns at
    // once.
    ConnectToGame();
    QuestStepZone::OnUpdate();
}

void QuestStepHoldZone::ConnectToGame()
{
    QuestStorage* storage = connected ? nullptr : GameManager::FindQuests();
    if (!storage)
        return;
    connected = true;
    SpawnNodes(NodeVisibilityType::AtGameStart);

    // May run many times for one running quest. That adds no second node where one still stands,
    // since SpawnNode skips taken points.
    const auto followQuest = [this](const RuntimeQuest& quest) {
        if (quest.IsRunning()) {
            SpawnNodesForQuest(quest.Key());
            return;
        }
        RemoveNodes([&quest](const Node& node) {
            return node.visibilityType == NodeVisibilityType::AtQuestStart && node.questKey == quest.Key();
        });
    };
    storage->OnQuestChanged.Subscribe(*this, followQuest);
    // A quest that was already running before the subscription may raise no further change, so the
    // present state is applied once by hand.
    for (const auto& quest : storage->Quests())
        followQuest(*quest);
}

Vec3 QuestStepHoldZone::GetSpawnPosition(bool outside) const
{
    // The area works with offsets from the zone's centre. A negative buffer counts as 0.
    const Vec3 offset = outside ? area.RandomPointOutside(std::max(outsideSpawnBuffer, 0.f)) : area.RandomPointInside();
    return Object().Position() + offset;
}

int QuestStepHoldZone::CountAliveEnemiesInside() const
{
    return static_cast<int>(std::ranges::count_if(SpawnedEnemies(), [this](const Unit* enemy) {
        return enemy && enemy->IsAlive() && IsInside(enemy->Object().Position());
    }));
}

void QuestStepHoldZone::SetHp01(float fraction)
{
    if (hpSlider)
        hpSlider->SetValue(Clamp01(fraction));
}

void QuestStepHoldZone::RecalculateZoneHp()
{
    // A living node counts with its full weight, however hurt it is. With weights 2, 1 and 1 and
    // the first node dead, the health is 2 of 4.
    zoneHp = zoneHpMax = 0;
    for (const Node* node : spawnedNodes) {
        if (!node)
            continue;
        zoneHpMax += node->HpWeight();
        if (node->IsAlive())
            zoneHp += node->HpWeight();
    }
    // Keeps the maximum above 0 for a zone without weights, which then reads 0 of 1 and can be
    // divided.
    if (zoneHpMax <= 0)
        zoneHpMax = 1;
    OnZoneHpChanged.Raise(*this);
}

void QuestStepHoldZone::NotifyNodeDestroyed(const Node&)
{
    // Summing again, where subtracting could leave a rounding error in place of 0.
    RecalculateZoneHp();
}

void QuestStepHoldZone::SetNodesTargetable(bool targetable)
{
    for (Node* node : spawnedNodes) {
        if (!node)
            continue;
        // The lock is counted, and must never be held twice.
        node->MakeTargetable();
        if (!targetable)
            node->MakeUntargetable();
    }
}

void QuestStepHoldZone::ReviveAllNodes()
{
    for (Node* node : spawnedNodes)
        if (node)
            node->Revive();
    RecalculateZoneHp();
}

void QuestStepHoldZone::SpawnNodesForQuest(std::string_view questKey)
{
    SpawnNodes(NodeVisibilityType::AtQuestStart, questKey);
}

void QuestStepHoldZone::SpawnNodesAtActivatorStart()
{
    SpawnNodes(NodeVisibilityType::AtActivatorStart);
}

// Nodes kept for a restart stay in spawnedNodes, so the next activation finds their points taken
// and adds no doubles. This does not recalculate the zone's health.
void QuestStepHoldZone::CleanupNodesAtActivatorEnd(bool canRestart)
{
    const auto belongsToAttempt = [](const Node& node) {
        return node.visibilityType == NodeVisibilityType::AtActivatorStart;
    };
    if (!canRestart)
        RemoveNodes(belongsToAttempt);
    for (Node* node : spawnedNodes)
        if (node && belongsToAttempt(*node))
            node->Revive();
}

void QuestStepHoldZone::CleanupAllNodes()
{
    RemoveNodes([](const Node&) { return true; });
    // Set directly, so OnZoneHpChanged is not raised.
    zoneHp = zoneHpMax = 0;
}

void QuestStepHoldZone::SpawnNodes(NodeVisibilityType type, std::string_view questKey)
{
    for (const NodeSpawnPoint& spawnPoint : nodeSpawnPoints) {
        // The quest key matters only for nodes placed at quest start.
        const bool isOfOtherQuest = type == NodeVisibilityType::AtQuestStart && spawnPoint.questKey != questKey;
        if (spawnPoint.visibilityType == type && !isOfOtherQuest && spawnPoint.point)
            SpawnNode(spawnPoint);
    }
}

void QuestStepHoldZone::SpawnNode(const NodeSpawnPoint& spawnPoint)
{
    // The walkable position is worked out before the comparison because nodes are placed there,
    // not at the raw point. A dead node that is still listed also keeps its point taken.
    const Vec3 position = NearestWalkable(spawnPoint.point->Position());
    const bool isTaken = std::ranges::any_of(spawnedNodes, [position](const Node* node) {
        return node && Distance(node->Object().Position(), position) < MinNodeSpacing;
    });
    const Template nodeTemplate = FindUnitTemplate(spawnPoint.unitKey);
    if (isTaken || !nodeTemplate)
        return;

    Node* node = nodeTemplate.Instantiate(position, spawnPoint.point->Rotation()).Find<Node>();
    if (!node)
        return;
    node->ownerZone = this;
    node->visibilityType = spawnPoint.visibilityType;
    node->questKey = spawnPoint.questKey;
    node->SetHpWeight(spawnPoint.hpWeight);
    // The node's present HP is added to its maximum first, so that SetHp can then fill it up to
    // the raised value.
    node->hpMax.AddModifier(Stats::StatType::Base, node->Hp(), "Link");
    node->SetHp(node->hpMax.Value());
    // The node stays locked until the next SetNodesTargetable(true), even if it is placed while
    // the zone is active.
    node->SetInitialUntargetable();
    spawnedNodes.emplace_back(node);
}

void QuestStepHoldZone::RemoveNodes(const std::function<bool(const Node&)>& shouldRemove)
{
    std::erase_if(spawnedNodes, [&shouldRemove](Node* node) {
        // Entries that have become null are dropped as well, whatever the condition says.
        if (node && !shouldRemove(*node))
            return false;
        if (node) {
            // The node leaves the cache while it still exists, before its object is destroyed.
            UnitCache::Unregister(node);
            node->Object().Destroy();
        }
        return true;
    });
}

} // namespace Vardello::Quests::Zones
