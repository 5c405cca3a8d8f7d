#pragma once

#include "combat/units/PlayerController.h"
#include "content/economy/BuildingContent.h"
#include "economy/wallet/CurrenciesModel.h"
#include "engine/navigation/NavAgent.h"
#include "engine/scene/Scenes.h"
#include "support/game/GameTest.h"
#include "world/interaction/InteractionSystem.h"

namespace Testing {

using namespace Vardello;

/// The game in the arena, with short ways to the player's purse and to the things that take from it.
class EconomyTest : public GameTest {
protected:
    static Interaction::InteractionSystem& Interactions() { return Service<Interaction::InteractionSystem>::Require(); }

    template <class T>
    static T& The()
    {
        T* found = Scenes::FindFirst<T>();
        if (!found)
            throw std::logic_error("The scene has no such component");
        return *found;
    }

    /// Both stand the thing 8 m ahead of the player, with its front to the player.
    void LaunchWithBuilding(std::string kind) { LaunchWith(Content::AddBuilding, "kind", std::move(kind)); }
    void LaunchWithStation(std::string key) { LaunchWith(Content::AddStation, "key", std::move(key)); }

    /// Puts the player there, and lets the triggers notice.
    void MovePlayerTo(Vec3 position)
    {
        ASSERT_TRUE(Player().agent->Warp(position));
        Step(3);
    }

    /// Walks up to the front of what was launched, and presses the context button.
    void WalkUpAndUse(float distance = 1.9f)
    {
        MovePlayerTo({0, 0, 8 - distance});
        ASSERT_TRUE(Interactions().HasInteraction());
        Interactions().Current().action();
    }

private:
    void LaunchWith(SceneObject& (*add)(SceneObject&, const AssetNode&), std::string member, std::string value)
    {
        const AssetNode entry =
            Asset(fmt::format(R"({{"{}": "{}", "position": [0, 0, 8], "yaw": 180}})", member, value));
        LaunchArena([add, entry](SceneObject& level) { add(level, entry); });
    }
};

} // namespace Testing
