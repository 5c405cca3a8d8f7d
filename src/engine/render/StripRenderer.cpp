/*
 * Grows one mesh pair by pair in world space, which is why it is submitted with an identity matrix
 * and its bounds need no transform.
 */
#include "engine/render/StripRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

void StripRenderer::Clear()
{
    mesh.Clear();
}

void StripRenderer::AddPair(Vec3 a, Vec3 b, float u)
{
    const Mesh::Index first = mesh.AddVertex({.position = a, .uv = {u, 1}});
    mesh.AddVertex({.position = b, .uv = {u, 0}});
    if (first == 0)
        return;

    const std::span<Vertex> vertices = mesh.EditVertices();
    const Vec3 along = (a + b - vertices[first - 2].position - vertices[first - 1].position) / 2.f;
    const Vec3 normal = Normalized(glm::cross(a - b, along));
    // The first pair has no direction of its own, so it shares the normal worked out when the
    // second arrives.
    for (Mesh::Index i = first == 2 ? 0 : first; i < first + 2; ++i)
        vertices[i].normal = normal;
    const Mesh::Index previous = first - 2;
    // Pairs {0, 1} and {2, 3} give the triangles 0 1 3 and 0 3 2.
    mesh.AddTriangle(previous, previous + 1, previous + 3);
    mesh.AddTriangle(previous, previous + 3, previous + 2);
}

Bounds StripRenderer::WorldBounds() const
{
    return mesh.IsEmpty() ? Bounds{Object().Position(), {}} : mesh.LocalBounds();
}

void StripRenderer::Submit(DrawList& list)
{
    if (!material || alpha <= 0)
        return;
    Material faded = overrides.AppliedTo(*material);
    faded.color.a *= alpha;
    list.Add(mesh, Mat4(1), std::move(faded), sortingOrder);
}

} // namespace Engine
