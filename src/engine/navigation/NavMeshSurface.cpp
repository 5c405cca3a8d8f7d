/*
 * Sorts the static, solid, enabled colliders found under an object into floors and walls and hands
 * them to the NavWorld, which is given empty geometry when the surface is destroyed.
 */
#include "engine/navigation/NavMeshSurface.h"

#include "engine/core/Global.h"
#include "engine/navigation/NavWorld.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void NavMeshSurface::Bake()
{
    NavGeometry geometry{settings};
    // With the object at height 0 and a step of 0.35, a box with its top at 0.3 is floor and one
    // at 0.4 a wall.
    const float highestFloor = Object().Position().y + settings.stepHeight;
    for (const Collider* collider : Object().FindAllInChildren<Collider>()) {
        if (!collider->isStatic || collider->isTrigger || !collider->IsEnabled())
            continue;
        const Solid solid = collider->WorldSolid();
        (solid.WorldBounds().Max().y <= highestFloor ? geometry.floors : geometry.walls).push_back(solid);
    }
    Global<NavWorld>().SetGeometry(std::move(geometry));
}

void NavMeshSurface::OnCreate()
{
    Bake();
}

void NavMeshSurface::OnDestroy()
{
    Global<NavWorld>().SetGeometry({});
}

} // namespace Engine
