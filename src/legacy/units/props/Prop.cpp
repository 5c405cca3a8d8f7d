/*
 * Takes a prop apart and throws its pieces, either outward from a point or along a line. Both
 * kinds of force call Prepare first and then act on the bodies that Bodies collects. Prepare may
 * run again on a prop already apart, as it only sets the same switches.
 */
#include "legacy/units/props/Prop.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"

#include <algorithm>
#include <cmath>

namespace Content::Scripts::Props {

std::vector<Engine::RigidBody*> Prop::Bodies() const
{
    std::vector<Engine::RigidBody*> bodies;
    for (const auto& child : children)
        if (child && child->rb)
            bodies.push_back(child->rb);
    return bodies;
}

void Prop::Prepare()
{
    for (const auto& child : children) {
        if (!child)
            continue;
        // A kinematic body does not react to impulses, so this must come before a force is
        // applied.
        if (child->rb)
            child->rb->SetKinematic(false);
        if (child->boxCollider)
            child->boxCollider->SetEnabled(true);
    }
    // The whole prop's box would otherwise stay in the way of the pieces that are now loose.
    if (boxCollider)
        boxCollider->SetEnabled(false);
    for (const auto& shown : apartOnly)
        if (shown)
            shown->SetEnabled(true);
    for (const auto& shown : wholeOnly)
        if (shown)
            shown->SetEnabled(false);
}

void Prop::ApplyExplosionForce(Engine::Vec3 position, float minPower, float maxPower)
{
    Prepare();
    for (Engine::RigidBody* body : Bodies()) {
        // Scaling by mass lets heavy pieces fly like light ones: a power of 10 becomes 20 for a
        // mass of 2.
        const float power = Engine::Random().Range(minPower, maxPower) * body->mass;
        body->AddExplosionImpulse(power, position, explosionRadius, upwardsModifier);
    }
    SetEnabled(false);
}

void Prop::ApplyDirectedForce(Engine::Vec3 contactPoint, Engine::Vec3 direction, float distanceFactor)
{
    Prepare();
    // Normalizing a vector of almost no length would give invalid numbers, so such a push gets no
    // direction and no strength.
    const Engine::Vec3 along = glm::length(direction) > 1e-5f ? glm::normalize(direction) : Engine::Vec3(0);
    const float closeness = std::clamp(distanceFactor, 0.f, 1.f);
    for (Engine::RigidBody* body : Bodies()) {
        // With the defaults, a closeness of 0.6 gives 5 + 25 * 0.6 = 20, and a mass of 4 doubles
        // that to 40.
        const float magnitude = (minForce + (maxForce - minForce) * closeness) * std::pow(body->mass, massInfluence);
        body->AddImpulseAtPoint(-along * magnitude, contactPoint);
    }
}

} // namespace Content::Scripts::Props
