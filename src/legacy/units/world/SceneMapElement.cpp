/*
 * Place and turn are read from the scene object at each call and not stored, so they follow it.
 * The minimap is looked up anew for joining and for leaving, so the element holds no pointer to it
 * in between.
 */
#include "legacy/units/world/SceneMapElement.h"

#include "engine/scene/SceneObject.h"
#include "foundation/services/LegacyService.h"

namespace Content::Scripts::World {

using DataModels::IMapElementsHost;

Engine::Vec3 SceneMapElement::Position() const
{
    return MapObject().Position();
}

Engine::Quat SceneMapElement::Rotation() const
{
    return MapObject().Rotation();
}

void SceneMapElement::RegisterMapElement()
{
    if (IMapElementsHost* minimap = Utils::Service<IMapElementsHost>::Get())
        minimap->Create(*this);
}

void SceneMapElement::UnRegisterMapElement()
{
    if (IMapElementsHost* minimap = Utils::Service<IMapElementsHost>::Get())
        minimap->Remove(*this);
}

} // namespace Content::Scripts::World
