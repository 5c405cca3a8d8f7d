#pragma once

#include "combat/combos/ComboExecutor.h"
#include "combat/combos/ComboNames.h"
#include "combat/states/UnitStates.h"
#include "combat/units/EnemyController.h"
#include "combat/units/PlayerController.h"
#include "combat/units/SpawnersCache.h"
#include "combat/units/UnitCache.h"
#include "content/units/Spawners.h"
#include "content/units/UnitContent.h"
#include "foundation/services/SceneObjectPool.h"
#include "support/game/GameTest.h"

namespace Vardello {

namespace UnitStates = States::UnitStates;

/// The arena, with shortcuts for putting units in it.
class UnitsTest : public Testing::GameTest {
protected:
    /// Launches with the spawners, crates and respawn point of a level entry.
    void LaunchWith(std::string level)
    {
        LaunchArena([level](SceneObject& root) { Content::AddUnitObjects(root, Asset(level)); });
    }

    static Spawner& TheSpawner() { return *SpawnersCache::Instance().Values().at(0); }

    static SceneObject& Instantiate(std::string_view key, Vec3 position)
    {
        return SceneObjectPool::Instantiate(Content::LoadUnitData()->GetByKey(key)->unitTemplate, position, {});
    }

    /// An enemy without a spawner. By default it notices nobody.
    static EnemyController& Spawn(std::string_view key, Vec3 position,
                                  std::string_view params = R"({"hp": 1000, "detectRadius": 0.01})")
    {
        EnemyController& enemy = Instantiate(key, position).Get<EnemyController>();
        enemy.ResetForPool();
        enemy.SetupFromParams(Content::ReadSpawnParams(Asset(params)));
        return enemy;
    }

    static void Kill(Unit& unit) { unit.TakeDamage(nullptr, nullptr, 1e9f); }

    /// Kills the enemy and waits until its body has gone.
    void Despawn(EnemyController& enemy)
    {
        Kill(enemy);
        ASSERT_TRUE(RunUntil([&] { return !enemy.Object().IsActiveSelf(); }, 2));
    }

    template <class TLoot>
    static const TLoot* FindLoot(const Loot::LootList& loot)
    {
        for (const Loot::LootPtr& item : loot)
            if (const auto* match = dynamic_cast<const TLoot*>(item.get()))
                return match;
        return nullptr;
    }
};

} // namespace Vardello
