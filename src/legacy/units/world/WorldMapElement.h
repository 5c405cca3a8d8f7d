#pragma once

#include "engine/scene/Component.h"
#include "legacy/models/IMapElement.h"

#include <functional>

namespace Engine {
class Collider;
}

namespace Content::Scripts::World {

/// A still object of the world with an icon on the minimap and a trigger area that notices the player: the common
/// part of NPCs and buildings.
class WorldMapElement : public Engine::Component, public DataModels::IMapElement {
public:
    /// The area that notices the player.
    Engine::Ref<Engine::Collider> trigger;

    Engine::Vec3 Position() const override;
    Engine::Quat Rotation() const override;
    bool IsPlayer() const override { return false; }
    /// Both do nothing while there is no minimap.
    void RegisterMapElement() override;
    void UnRegisterMapElement() override;

protected:
    /// Calls back with true when the player's character enters the trigger area and false when it leaves; other
    /// colliders are ignored.
    void WatchPlayer(std::function<void(bool inside)> onChange);
};

} // namespace Content::Scripts::World
