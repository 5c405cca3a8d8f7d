#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {
class BoxCollider;
class RigidBody;
} // namespace Engine

namespace Content::Scripts::Props {

class Prop;

/// One physical piece of a breakable prop. While the prop is intact its body is kinematic and its collider off.
class PropChild final : public Engine::Component {
public:
    Engine::Ref<Engine::RigidBody> rb;
    Engine::Ref<Prop> parent;
    Engine::Ref<Engine::BoxCollider> boxCollider;
};

/// An intact object made of physical pieces, which an explosion bursts and a push knocks about. Nothing makes it
/// whole again.
class Prop final : public Engine::Component {
public:
    // How it bursts and is knocked about; the older scene sets these from its data ("systems": "props").
    /// The reach of a burst, and how much it lifts the pieces.
    float explosionRadius = 5;
    float upwardsModifier = 0.5f;
    /// The range of a push's impulse, before the pieces' masses scale it.
    float minForce = 5;
    float maxForce = 30;
    /// The exponent of a piece's mass in a push.
    float massInfluence = 0.5f;
    Engine::Ref<Engine::BoxCollider> boxCollider;
    std::vector<Engine::Ref<PropChild>> children;
    /// What stands for several pieces while the prop is whole, such as one shadow for them all: switched off when it
    /// comes apart.
    std::vector<Engine::Ref<Engine::Component>> wholeOnly;
    /// What those pieces show once apart, each for itself: switched on when it comes apart.
    std::vector<Engine::Ref<Engine::Component>> apartOnly;

    /// Lets the pieces fall free and takes the whole prop's collider away, and what shows it whole.
    void Prepare();
    /// Bursts the pieces away from the position, each with a random power in the range times its mass, and
    /// switches the prop off.
    void ApplyExplosionForce(Engine::Vec3 position, float minPower, float maxPower);
    /// Knocks every piece against the direction, at the contact point, the harder the nearer distanceFactor is to
    /// 1; the prop stays on.
    void ApplyDirectedForce(Engine::Vec3 contactPoint, Engine::Vec3 direction, float distanceFactor);

    /// The bodies of its pieces that have one.
    std::vector<Engine::RigidBody*> Bodies() const;
};

} // namespace Content::Scripts::Props
