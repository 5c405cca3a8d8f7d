/*
 * Poses a mesh on the processor by moving each vertex with the one bone it names. SetBones records
 * how the mesh stood relative to each bone, and Pose combines that with the bones' present
 * transforms. Submit, BakeMesh and Silhouette each have Pose fill a copy, so the shared source
 * mesh is never changed.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

SkinnedMeshRenderer::SkinnedMeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> material)
    : Renderer(std::move(material)), mesh(std::move(mesh))
{
}

void SkinnedMeshRenderer::SetBones(const std::vector<SceneObject*>& objects)
{
    bones.clear();
    // With the object at the origin and a bone at x = 2, meshToBone shifts by -2; once the bone is
    // at x = 5, Pose shifts its vertices by 5 - 2 = 3. A null bone keeps its slot, so that later
    // indices still match.
    for (SceneObject* bone : objects)
        bones.push_back({bone, bone ? glm::inverse(bone->LocalToWorld()) * Object().LocalToWorld() : Mat4(1)});
}

std::shared_ptr<Mesh> SkinnedMeshRenderer::BakeMesh() const
{
    auto baked = std::make_shared<Mesh>();
    if (mesh)
        Pose(*mesh, *baked);
    return baked;
}

Bounds SkinnedMeshRenderer::WorldBounds() const
{
    Bounds bounds = mesh ? mesh->LocalBounds() : Bounds{};
    bounds.extents += boundsMargin;
    return bounds.Transformed(Object().LocalToWorld());
}

void SkinnedMeshRenderer::Submit(DrawList& list)
{
    if (!mesh)
        return;
    Pose(*mesh, posed);
    // A posed copy is made for each view anyway, so it sends the driver only the triangles that this one can see.
    const Mat4& meshToWorld = Object().LocalToWorld();
    if (material && !material->doubleSided && !Mirrors(meshToWorld) && glm::determinant(meshToWorld) != 0)
        posed.DropTrianglesFacingAway(glm::inverse(meshToWorld) * list.View().Eye());
    list.Add(*this, posed, meshToWorld);
}

const Mesh* SkinnedMeshRenderer::Silhouette()
{
    if (!mesh)
        return nullptr;
    Pose(mesh->Welded(), posedSilhouette);
    return &posedSilhouette;
}

// With one bone a vertex this is cheap on the processor, and spares a second family of shaders.
void SkinnedMeshRenderer::Pose(const Mesh& source, Mesh& result) const
{
    result.CopyFrom(source);
    // An object scaled to nothing has no inverse, so its copy stays unposed.
    if (glm::determinant(Object().LocalToWorld()) == 0)
        return;

    const Mat4 worldToMesh = glm::inverse(Object().LocalToWorld());
    std::vector<Mat4> moves;
    moves.reserve(bones.size());
    for (const Bone& bone : bones)
        moves.push_back(bone.object ? worldToMesh * bone.object->LocalToWorld() * bone.meshToBone : Mat4(1));

    for (Vertex& vertex : result.EditVertices()) {
        // A vertex whose index has no bone stays as modelled, which is also what happens before
        // SetBones is called.
        if (vertex.bone >= moves.size())
            continue;
        const Mat4& move = moves[vertex.bone];
        vertex.position = move * Vec4(vertex.position, 1);
        vertex.normal = move * Vec4(vertex.normal, 0);
    }
}

} // namespace Engine
