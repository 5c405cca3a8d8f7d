#pragma once

#include "engine/scene/Component.h"
#include "legacy/units/world/SceneMapElement.h"

#include <functional>

namespace Engine {
class Collider;
}

namespace Content::Scripts::World {

/// A still object of the world with an icon on the minimap and a trigger area that notices the player: the common
/// part of NPCs and buildings.
class WorldMapElement : public Engine::Component, public SceneMapElement {
public:
    /// The area that notices the player.
    Engine::Ref<Engine::Collider> trigger;

    bool IsPlayer() const override { return false; }

protected:
    const Engine::SceneObject& MapObject() const override { return Object(); }
    /// Calls back with true when the player's character enters the trigger area and false when it leaves; other
    /// colliders are ignored.
    void WatchPlayer(std::function<void(bool inside)> onChange);
};

} // namespace Content::Scripts::World
