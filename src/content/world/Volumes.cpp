#include "content/world/Volumes.h"

#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"

namespace Vardello::Content {

namespace {
constexpr float Height = 3;
constexpr Vec3 Middle{0, Height / 2, 0};
} // namespace

void AddBoxTrigger(SceneObject& object, float width, float depth)
{
    object.Add<BoxCollider>(Vec3(width, Height, depth), Middle).isTrigger = true;
}

void AddRoundTrigger(SceneObject& object, float radius)
{
    object.Add<SphereCollider>(radius, Vec3(0, 1, 0)).isTrigger = true;
}

void AddFootprint(SceneObject& object, Vec2 size)
{
    object.Add<NavObstacle>(Vec3(size.x, Height, size.y), Middle);
}

SceneObject& AddWall(SceneObject& parent, Vec2 size)
{
    SceneObject& wall = parent.AddChild("Wall");
    AddFootprint(wall, size);
    wall.Add<BoxCollider>(Vec3(size.x, Height, size.y), Middle);
    return wall;
}

} // namespace Vardello::Content
