#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

#include <vector>

namespace Engine {
class Collider;
}

namespace Content::Scripts::Units {
class Player;
}

namespace Content::Scripts::Props {

/// Breaks the props around a strike of the player, and knocks about those that the player walks into outside a fight.
/// Stores itself in its slot when created.
class PropsSystem final : public Engine::Component {
public:
    Engine::LayerMask propLayerMask = Engine::Layers::All;
    /// How many colliders an explosion looks at.
    int maxColliders = 64;
    /// The nearest and farthest distance of a push; the farthest is also how far the push looks.
    float minCollisionDistance = 0.3f;
    float maxCollisionDistance = 1.5f;
    /// How many colliders a push looks at.
    static constexpr int PushColliders = 100;

    /// Bursts every prop whose own collider lies within the radius of the centre.
    void DoExplosion(Engine::Vec3 center, float radius, float minPower, float maxPower);
    /// Pushes every prop within reach of someone standing there, strongest at the nearest distance; a prop is pushed
    /// once for each of its colliders in reach.
    void PushPropsAround(Engine::Vec3 position);

private:
    void OnCreate() override;
    void OnStart() override;
    /// The player pushes props while he walks freely, in the idle state.
    void OnUpdate() override;

    std::vector<Engine::Collider*> colliderBuffer = std::vector<Engine::Collider*>(PushColliders);
    std::vector<Engine::Collider*> hitColliders;
    Engine::Ref<Units::Player> player;
};

} // namespace Content::Scripts::Props
