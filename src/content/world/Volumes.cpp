/*
 * Gives world objects their invisible shapes and measures how much ground their meshes take up.
 * Triggers, footprints and walls are added as components standing on the object's origin. For
 * measuring, DrawnFootprint carries the vertices of all meshes below an object into its space and
 * boxes those at a walker's height, and BlockingFootprint widens that box by the hero's reach.
 */
#include "content/world/Volumes.h"

#include "engine/navigation/NavObstacle.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Vardello::Content {

namespace {

constexpr float Height = 3;
// Half the height up, so that a box centred here spans 0 to 3 and rests on the origin.
constexpr Vec3 Middle{0, Height / 2, 0};
/// Above the mats and blob shadows that lie on the ground.
constexpr float GroundClearance = 0.05f;
/// What is higher hangs over a walker's head.
constexpr float WalkerHeight = 2;

/// Grows the box by the vertices that lie at a walker's height in the object's space.
void Encapsulate(std::optional<Bounds>& box, const Mesh& mesh, const Mat4& toObject)
{
    for (const Vertex& vertex : mesh.Vertices()) {
        const Vec3 point = toObject * Vec4(vertex.position, 1);
        if (point.y < GroundClearance || point.y > WalkerHeight)
            continue;
        if (box)
            box->Encapsulate(point);
        else
            box = Bounds{point, {}};
    }
}

} // namespace

void AddBoxTrigger(SceneObject& object, float width, float depth)
{
    object.Add<BoxCollider>(Vec3(width, Height, depth), Middle).isTrigger = true;
}

void AddRoundTrigger(SceneObject& object, float radius)
{
    // The centre is 1 above the origin, so the circle on the ground is narrower than the radius: a
    // radius of 2 reaches about 1.73 there.
    object.Add<SphereCollider>(radius, Vec3(0, 1, 0)).isTrigger = true;
}

void AddFootprint(SceneObject& object, Vec2 size, Vec2 center)
{
    object.Add<NavObstacle>(Vec3(size.x, Height, size.y), Vec3(center.x, Height / 2, center.y));
}

Bounds DrawnFootprint(const SceneObject& object, const SceneObject* skipped)
{
    const Mat4 worldToObject = glm::inverse(object.LocalToWorld());
    const auto toObject = [&](const Renderer& renderer) { return worldToObject * renderer.Object().LocalToWorld(); };
    const auto isSkipped = [skipped](const Renderer& renderer) {
        return skipped && renderer.Object().IsInside(*skipped);
    };
    // Optional, so that the first vertex starts the box; growing a default box would pull its own
    // position into the result.
    std::optional<Bounds> box;
    for (const MeshRenderer* renderer : object.FindAllInChildren<MeshRenderer>(Inactive::Include))
        if (renderer->mesh && !isSkipped(*renderer))
            Encapsulate(box, *renderer->mesh, toObject(*renderer));
    // Baked first, because a skinned mesh's own vertices do not follow the current pose.
    for (const SkinnedMeshRenderer* renderer : object.FindAllInChildren<SkinnedMeshRenderer>(Inactive::Include))
        if (renderer->mesh && !isSkipped(*renderer))
            Encapsulate(box, *renderer->BakeMesh(), toObject(*renderer));
    return box.value_or(Bounds{});
}

Bounds WithHeroReach(Bounds box)
{
    // Extents are half sizes, so the box becomes 0.7 wider and deeper in all, and no taller. An
    // empty footprint grows too, into a patch 0.7 square.
    box.extents += Vec3(HeroReach, 0, HeroReach);
    return box;
}

Bounds BlockingFootprint(const SceneObject& object, const SceneObject* skipped)
{
    return WithHeroReach(DrawnFootprint(object, skipped));
}

SceneObject& AddWall(SceneObject& parent, Vec2 size)
{
    SceneObject& wall = parent.AddChild("Wall");
    AddFootprint(wall, size);
    wall.Add<BoxCollider>(Vec3(size.x, Height, size.y), Middle);
    return wall;
}

} // namespace Vardello::Content
