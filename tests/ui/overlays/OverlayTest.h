#pragma once

#include "combat/units/EnemyController.h"
#include "combat/units/PlayerController.h"
#include "combat/units/SpawnersCache.h"
#include "content/units/Spawners.h"
#include "economy/loot/LootKinds.h"
#include "economy/wallet/CurrenciesModel.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "support/game/GameTest.h"

namespace Testing {

/// The arena, for what is drawn over it.
class OverlayTest : public GameTest {
protected:
    static Vardello::Loot::LootPtr GoldLoot(double amount)
    {
        return std::make_shared<Vardello::Loot::CurrencyLoot>("GOLD", amount);
    }

    /// Starts with one enemy of 100 hit points, who stands ahead of the player and never notices.
    Vardello::EnemyController& LaunchWithEnemy(std::string params = "", std::string spawner = "")
    {
        const std::string entry = R"({"key": "box_spawner_1", "unit": "enemy_punk", "position": [0, 0, 2.5], )" +
                                  spawner + R"("radius": 0.1, "maxAlive": 1, "fillOnStart": true, "interval": 600,
                                  "params": {)" +
                                  params + R"("hp": 100, "damage": 0, "detectRadius": 0}})";
        LaunchArena([entry](Engine::SceneObject& level) { Vardello::Content::AddSpawner(level, Asset(entry)); });
        RunFor(0.2f);
        return *Engine::Scenes::FindAll<Vardello::EnemyController>().at(0);
    }

    /// What each visible element of that name says.
    std::vector<std::string> Texts(std::string_view name) const
    {
        std::vector<std::string> texts;
        for (Engine::SceneObject* element : ui.FindAll(name))
            texts.push_back(element->FindInChildren<Engine::Text>()->GetText());
        return texts;
    }
};

} // namespace Testing
