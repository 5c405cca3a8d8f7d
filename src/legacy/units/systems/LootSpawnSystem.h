#pragma once

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "legacy/models/quests/QuestServices.h"

#include <deque>
#include <memory>
#include <string>

namespace Content::Scripts::Loot {
class BaseLootData;
class Loot;
} // namespace Content::Scripts::Loot

namespace Content::Scripts::Systems::Loot {

/// Turns the drops of dead enemies into pickups, one at a time a fixed interval apart, and pays quest drops out at
/// once. Stores itself in its slot, and in the quests' slot of ILootSpawnSystem, when created.
class LootSpawnSystem final : public Engine::Component, public ILootSpawnSystem {
public:
    struct LootSpawnRequest {
        std::shared_ptr<Scripts::Loot::BaseLootData> Data;
        /// Where the enemy died.
        Engine::Vec3 Position;
    };

    static constexpr float JUMP_POWER = 4;
    static constexpr float JUMP_DURATION = 0.5f;
    static constexpr int PoolSize = 10;

    /// The pickup's template, whose root carries a Loot.
    Engine::Template pickupTemplate;
    /// How long a far pickup waits before it flies to the player anyway, and the least time between two pickups; the
    /// older scene sets both from its data ("systems": "loot").
    float visualizeTimer = 10;
    float spawnDelay = 0.2f;

    /// Raised after a pickup is placed, and before one goes back to the pool.
    Engine::Event<Scripts::Loot::Loot&> OnLootSpawned;
    Engine::Event<Scripts::Loot::Loot&> OnLootReleased;

    /// Queues one pickup per reward of the drop; nothing for an empty or unknown key.
    void CreateRequest(const std::string& dropKey, Engine::Vec3 spawnPosition);
    /// Pays every reward of the drop now, with no pickup; nothing for an empty or unknown key.
    void CollectImmediate(const std::string& dropKey) override;
    /// The loot of one reward, or none for a key that names nothing.
    static std::shared_ptr<Scripts::Loot::BaseLootData> ConfigureLootData(const std::string& rewardKey,
                                                                          double quantity);
    /// Gives a pickup back to the pool, telling the listeners first.
    void Release(Scripts::Loot::Loot& loot);
    /// Requests still waiting to spawn.
    int PendingCount() const { return static_cast<int>(spawnQueue.size()); }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void SpawnLoot(const std::shared_ptr<Scripts::Loot::BaseLootData>& data, Engine::Vec3 diedPosition);
    /// Calls the visit with each reward's loot of the drop, in the drop's order.
    template <class Visit>
    static void ForEachReward(const std::string& dropKey, Visit visit);

    std::deque<LootSpawnRequest> spawnQueue;
    float lastSpawnTime = 0;
};

} // namespace Content::Scripts::Systems::Loot
