/*
 * Finds props through physics queries and passes the forces on to them. Explosions come from
 * outside calls to DoExplosion, while pushes come from the system's own update when the player is
 * idle. Each of the two has its own buffer, whose size limits how many colliders one query can
 * return.
 */
#include "legacy/units/props/PropsSystem.h"

#include "engine/character/Character.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/SceneObject.h"
#include "foundation/services/LegacyService.h"
#include "legacy/units/Player.h"
#include "legacy/units/props/Prop.h"
#include "legacy/units/states/IdleState.h"
#include "legacy/units/states/UnitStates.h"

#include <algorithm>

namespace Content::Scripts::Props {

void PropsSystem::OnCreate()
{
    // The size is read once, here, so a later change of maxColliders has no effect. A negative
    // setting gives an empty buffer.
    hitColliders.resize(std::max(maxColliders, 0));
    Utils::Service<PropsSystem>::Set(this);
}

void PropsSystem::OnStart()
{
    player = Utils::Service<Units::Player>::Get();
}

void PropsSystem::OnUpdate()
{
    // Without a player at start, the system still serves explosions but pushes nothing.
    if (player && player->StateIs(States::UnitStates::Idle()))
        PushPropsAround(player->Position());
}

void PropsSystem::DoExplosion(Engine::Vec3 center, float radius, float minPower, float maxPower)
{
    for (Engine::Collider* collider : Engine::Physics::OverlapSphere(center, radius, hitColliders, propLayerMask))
        if (collider)
            if (Prop* prop = collider->Object().Find<Prop>())
                prop->ApplyExplosionForce(center, minPower, maxPower);
}

void PropsSystem::PushPropsAround(Engine::Vec3 position)
{
    const float lo = minCollisionDistance * minCollisionDistance;
    const float hi = maxCollisionDistance * maxCollisionDistance;
    for (Engine::Collider* collider :
         Engine::Physics::OverlapSphere(position, maxCollisionDistance, colliderBuffer, propLayerMask)) {
        // The search goes up through the parents, so the collider of a loose piece can lead to its
        // prop, and a prop already apart can be pushed again.
        Prop* prop = collider ? collider->Object().FindInParents<Prop>() : nullptr;
        if (!prop)
            continue;
        const Engine::Vec3 toProp = prop->Object().Position() - position;
        const float squared = glm::dot(toProp, toProp);
        // The distance is to the prop's own position, not to the collider that was found, so a
        // prop in the query can still fail here. With the defaults the bounds are 0.09 and 2.25: a
        // prop 1 away passes, gets a far of 0.91 / 2.16, about 0.42, and is pushed with a
        // closeness of about 0.58.
        if (squared < lo || squared > hi)
            continue;
        // The blend runs on squared distances, so the push falls off faster near the far edge.
        const float far = hi > lo ? std::clamp((squared - lo) / (hi - lo), 0.f, 1.f) : 0.f;
        // The impulse points from the prop toward the one who pushes, applied where that one stands.
        prop->ApplyDirectedForce(position, toProp, 1 - far);
    }
}

} // namespace Content::Scripts::Props
