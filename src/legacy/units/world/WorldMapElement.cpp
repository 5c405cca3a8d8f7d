/*
 * Turns the trigger's enter and exit events into a single inside flag, for the player only.
 */
#include "legacy/units/world/WorldMapElement.h"

#include "engine/character/Character.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"

namespace Content::Scripts::World {

namespace {

bool IsPlayerCollider(const Engine::Collider& collider)
{
    // A collider that belongs to no character gives null and counts as not the player.
    const Engine::Character* character = Engine::Character::Owning(collider.Object());
    return character && character->IsPlayer();
}

} // namespace

void WorldMapElement::WatchPlayer(std::function<void(bool inside)> onChange)
{
    // Without a trigger the callback never comes, and the caller's flag keeps its first value.
    if (!trigger)
        return;
    // Each handler holds its own copy of the callback, since the parameter is gone by the time the
    // events come.
    trigger->OnTriggerEnter.Subscribe(*this, [onChange](const Engine::Collider& other) {
        if (IsPlayerCollider(other))
            onChange(true);
    });
    trigger->OnTriggerExit.Subscribe(*this, [onChange](const Engine::Collider& other) {
        if (IsPlayerCollider(other))
            onChange(false);
    });
}

} // namespace Content::Scripts::World
