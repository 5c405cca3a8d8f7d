#include "legacy/units/world/WorldMapElement.h"

#include "engine/character/Character.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "foundation/services/LegacyService.h"

namespace Content::Scripts::World {

using DataModels::IMapElementsHost;

namespace {

bool IsPlayerCollider(const Engine::Collider& collider)
{
    const Engine::Character* character = Engine::Character::Owning(collider.Object());
    return character && character->IsPlayer();
}

} // namespace

Engine::Vec3 WorldMapElement::Position() const
{
    return Object().Position();
}

Engine::Quat WorldMapElement::Rotation() const
{
    return Object().Rotation();
}

void WorldMapElement::RegisterMapElement()
{
    if (IMapElementsHost* minimap = Utils::Service<IMapElementsHost>::Get())
        minimap->Create(*this);
}

void WorldMapElement::UnRegisterMapElement()
{
    if (IMapElementsHost* minimap = Utils::Service<IMapElementsHost>::Get())
        minimap->Remove(*this);
}

void WorldMapElement::WatchPlayer(std::function<void(bool inside)> onChange)
{
    if (!trigger)
        return;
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
