/*
 * Submits a mesh at its object's pose, or nothing while the mesh is null, until a batch takes over
 * and the enable and disable hooks stop reaching Renderer.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> material)
    : Renderer(std::move(material)), mesh(std::move(mesh))
{
}

Bounds MeshRenderer::WorldBounds() const
{
    return (mesh ? mesh->LocalBounds() : Bounds{}).Transformed(Object().LocalToWorld());
}

void MeshRenderer::Submit(DrawList& list)
{
    if (mesh)
        list.Add(*this, *mesh, Object().LocalToWorld());
}

const Mesh* MeshRenderer::Silhouette()
{
    return mesh ? &mesh->Welded() : nullptr;
}

void MeshRenderer::OnEnable()
{
    if (!batched)
        Renderer::OnEnable();
}

void MeshRenderer::OnDisable()
{
    if (!batched)
        Renderer::OnDisable();
}

void MeshRenderer::HandOverToBatch()
{
    // OnDisable must run before batched is set, or it would skip Renderer::OnDisable and leave the
    // renderer enabled there.
    if (IsActiveAndEnabled())
        OnDisable();
    batched = true;
    mesh.reset();
}

} // namespace Engine
