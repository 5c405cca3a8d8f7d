#pragma once

#include "engine/scene/Component.h"

namespace Engine::Scripting {
class Trigger;
}

namespace Content::Scripts::Utils {

/// Marks the player's home: a fresh save starts the player at its trigger, and a revive runs it. Stores itself in its
/// slot when created.
class PlayerHouse final : public Engine::Component {
public:
    Engine::Ref<Engine::Scripting::Trigger> trigger;

    Engine::Scripting::Trigger* HomeTeleport() const { return trigger; }

private:
    void OnCreate() override;
};

} // namespace Content::Scripts::Utils
