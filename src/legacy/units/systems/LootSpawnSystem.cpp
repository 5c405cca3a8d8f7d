/*
 * Turns a drop key into rewards and either collects them on the spot or throws them out as
 * pickups. Requests wait in a queue that OnUpdate empties one at a time, so the loot of one or
 * many deaths pops out in sequence. Pickups come from an object pool and go back to it through
 * Release, with an event raised on each way.
 */
#include "legacy/units/systems/LootSpawnSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/ObjectPool.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "foundation/services/LegacyService.h"
#include "legacy/models/balance/Balance.h"
#include "legacy/models/simple/DropsModel.h"
#include "legacy/units/loot/Loot.h"
#include "legacy/units/loot/LootData.h"

#include <numbers>

namespace Content::Scripts::Systems::Loot {

using Scripts::Loot::BaseLootData;
using Scripts::Loot::Loot;

void LootSpawnSystem::OnCreate()
{
    Utils::Service<LootSpawnSystem>::Set(this);
    Utils::Service<ILootSpawnSystem>::Set(this);
}

// An empty key, a missing model or an unknown key visits nothing, and a reward for which no data
// could be made is skipped.
template <class Visit>
void LootSpawnSystem::ForEachReward(const std::string& dropKey, Visit visit)
{
    const DataModels::DropsModel* drops = Utils::Service<DataModels::DropsModel>::Get();
    const auto drop = dropKey.empty() || !drops ? nullptr : drops->TryGet(dropKey);
    if (!drop)
        return;
    for (const std::string& rewardKey : drop->RewardKeys())
        if (const auto data = ConfigureLootData(rewardKey, drop->GetQuantity(rewardKey)))
            visit(data);
}

void LootSpawnSystem::CreateRequest(const std::string& dropKey, Engine::Vec3 spawnPosition)
{
    // Each reward becomes a request of its own, with its data made now rather than at the spawn.
    ForEachReward(dropKey, [&](const std::shared_ptr<BaseLootData>& data) {
        spawnQueue.push_back({data, spawnPosition});
    });
}

// Bypasses the queue and the pool, so no pickup appears and no spawn event is raised.
void LootSpawnSystem::CollectImmediate(const std::string& dropKey)
{
    ForEachReward(dropKey, [](const std::shared_ptr<BaseLootData>& data) { data->Collect(); });
}

std::shared_ptr<BaseLootData> LootSpawnSystem::ConfigureLootData(const std::string& rewardKey, double quantity)
{
    return Scripts::Loot::MakeLootData(rewardKey, quantity);
}

void LootSpawnSystem::OnUpdate()
{
    const float now = Engine::Time::Now();
    // With a delay of 0.5, three rewards queued at 10 after a long pause appear at about 10, 10.5
    // and 11.
    if (spawnQueue.empty() || now < lastSpawnTime + spawnDelay)
        return;
    // Taken off the queue before the spawn, which may throw, so that a failing request is not
    // tried again every frame.
    const LootSpawnRequest request = std::move(spawnQueue.front());
    spawnQueue.pop_front();
    SpawnLoot(request.Data, request.Position);
    lastSpawnTime = now;
}

void LootSpawnSystem::SpawnLoot(const std::shared_ptr<BaseLootData>& data, Engine::Vec3 diedPosition)
{
    const Engine::Vec3 start = diedPosition + Engine::Vec3(0, 1, 0);
    Loot* loot = Engine::ObjectPool::Pick<Loot>(pickupTemplate, start, Engine::Quat(1, 0, 0, 0), PoolSize,
                                                Engine::ObjectPool::Forever, &Object());
    if (!loot)
        throw std::logic_error("The loot template has no Loot: " + pickupTemplate.Name());
    loot->SetData(data, visualizeTimer);

    const float angle = Engine::Random().Range(0.f, 1.f) * 2 * std::numbers::pi_v<float>;
    const float radius =
        Engine::Random().Range(Balance::Balance::Loot::MIN_DROP_DISTANCE, Balance::Balance::Loot::MAX_DROP_DISTANCE);
    // A random point on a ring around the death position, at its height: angle 0 with radius 2
    // lands 2 along z, a quarter turn 2 along x.
    const Engine::Vec3 landing = diedPosition + Engine::Vec3(radius * std::sin(angle), 0, radius * std::cos(angle));
    Engine::SceneObject& pickup = loot->Object();
    Engine::Tweens::Float(pickup, 0, 1, JUMP_DURATION, [&pickup, start, landing](float progress) {
        // A parabola that is 0 at both ends and 1 halfway. As the start lies 1 above the landing,
        // the pickup is then 0.5 + JUMP_POWER above the ground point.
        const float arc = 4 * progress * (1 - progress);
        pickup.SetPosition(glm::mix(start, landing, progress) + Engine::Vec3(0, JUMP_POWER * arc, 0));
    }).SetEase(Engine::Ease::Linear);
    // Raised as the jump begins, not at the landing; the loot already has its data.
    OnLootSpawned.Raise(*loot);
}

void LootSpawnSystem::Release(Loot& loot)
{
    // Raised before the pool takes the object back, so that listeners still get the loot while it
    // is in use.
    OnLootReleased.Raise(loot);
    Engine::ObjectPool::Release(loot.Object(), pickupTemplate);
}

} // namespace Content::Scripts::Systems::Loot
