/*
 * Runs the fight of a zone. While the zone is active, each frame sends at most one wave that has
 * come due and then raises the tick. StartZone rewinds the waves, and StopZone clears the field.
 * SpawnPreset fills the list of enemies, the unit cache's unregister event thins it and StopZone
 * empties it. Where an enemy appears is up to the derived zone, through ShouldSpawnOutside and
 * GetSpawnPosition.
 */
#include "world/quests/zones/QuestStepZone.h"

#include "combat/units/EnemyController.h"
#include "combat/units/UnitCache.h"
#include "combat/units/UnitData.h"
#include "engine/navigation/NavMesh.h"
#include "engine/ui/Text.h"
#include "foundation/services/SceneObjectPool.h"
#include "world/root/GameManager.h"

namespace Vardello::Quests::Zones {

namespace {

constexpr float NavMeshSearchDistance = 5;

const char* TypeName(const QuestStepZone& zone)
{
    return zone.ZoneType() == ZoneTypes::Hold ? "QuestStepHoldZone" : "QuestStepSurvivalZone";
}

} // namespace

void QuestStepZone::OnStart()
{
    SetWorldCanvasActive(false);
    // A fallen enemy goes back to the pool by itself, and may then be somebody else's.
    UnitCache::Instance().OnUnregister.Subscribe(*this, [this](Unit& unit) { std::erase(spawnedEnemies, &unit); });
    QuestZonesCache::Instance().RegisterUnique(zoneKey, *this);
}

void QuestStepZone::OnDestroy()
{
    QuestZonesCache::Instance().Unregister(zoneKey, this);
}

void QuestStepZone::OnUpdate()
{
    if (!isActive)
        return;
    SpawnDueSegment();
    OnTick.Raise(Time::Delta());
}

void QuestStepZone::StartZone()
{
    // A second start while the zone runs changes nothing, so the waves are not rewound in the
    // middle of a fight.
    if (std::exchange(isActive, true))
        return;
    segmentIndex = 0;
    // The first wave is due at once and its own interval is not used. With intervals of 5, 10 and
    // 20 the waves come at about 0, 10 and 30 seconds.
    nextSegmentReadyTime = Time::Now();
    SetWorldCanvasActive(true);
    OnActivated.Raise(*this);
}

void QuestStepZone::StopZone()
{
    if (!std::exchange(isActive, false))
        return;
    SetWorldCanvasActive(false);
    // Listeners run before the list is emptied, so they can still read SpawnedEnemies.
    OnDeactivated.Raise(*this);
    // The list is taken out of the member first, because unregistering a unit can call the handler
    // from OnStart, which erases from spawnedEnemies and would upset a loop over it.
    for (Unit* enemy : std::exchange(spawnedEnemies, {})) {
        if (!enemy)
            continue;
        UnitCache::Unregister(enemy);
        SceneObjectPool::Destroy(enemy->Object());
    }
}

void QuestStepZone::SetRemainingTimeText(std::string_view text)
{
    if (timeText)
        timeText->SetText(text);
}

void QuestStepZone::SetWorldCanvasActive(bool active)
{
    if (worldCanvasRoot)
        worldCanvasRoot->SetActive(active);
}

Template QuestStepZone::FindUnitTemplate(std::string_view unitKey)
{
    const GameManager* root = GameManager::Instance();
    const auto definition = root && root->unitData ? root->unitData->GetByKey(unitKey) : nullptr;
    return definition ? definition->unitTemplate : Template{};
}

Vec3 QuestStepZone::NearestWalkable(Vec3 position)
{
    // With no walkable ground within the search distance, the position is used as it is.
    return NavMesh::Sample(position, NavMeshSearchDistance).value_or(position);
}

void QuestStepZone::SpawnDueSegment()
{
    // A wave that falls due while spawning is off stays due, and goes out on the first active
    // frame after it is switched on again.
    if (!spawningEnabled || segmentIndex >= zoneSpawnSegments.size() || Time::Now() < nextSegmentReadyTime)
        return;
    for (const ZoneSpawnPreset& preset : zoneSpawnSegments[segmentIndex].presets)
        SpawnPreset(preset);
    // The wait counts from the frame in which the last wave really spawned, so a delay moves all
    // later waves too. A negative interval counts as zero.
    if (++segmentIndex < zoneSpawnSegments.size())
        nextSegmentReadyTime = Time::Now() + std::max(0.f, zoneSpawnSegments[segmentIndex].intervalSeconds);
}

void QuestStepZone::SpawnPreset(const ZoneSpawnPreset& preset)
{
    const Template enemyTemplate = FindUnitTemplate(preset.unitKey);
    if (!enemyTemplate)
        return;
    for (int i = 0; i < preset.count; ++i) {
        // Asked again for each enemy, so one preset can come partly from outside and partly from
        // inside.
        const Vec3 position = NearestWalkable(GetSpawnPosition(ShouldSpawnOutside()));
        auto& enemy = SceneObjectPool::Instantiate(enemyTemplate, position, {}).Get<EnemyController>();
        // The reset must come before the new parameters, or it could undo them on an enemy reused
        // from the pool.
        enemy.ResetForPool();
        enemy.SetupFromParams(preset.enemyParams);
        enemy.AutoEquipAfterSpawn();
        spawnedEnemies.emplace_back(enemy);
    }
}

bool QuestZonesCache::RegisterUnique(const std::string& key, QuestStepZone& zone)
{
    if (key.empty())
        return false;
    // A zone that registers again under its own key is not reported as a duplicate.
    if (const QuestStepZone* first = Get(key); first && first != &zone)
        Log::Error("[QuestZonesCache] Duplicate zone key '{}'. Already registered by '{}'. Keep the first and ignore "
                   "the new one '{}'. Please ensure unique zone keys.",
                   key, TypeName(*first), TypeName(zone));
    return Register(key, zone);
}

} // namespace Vardello::Quests::Zones
