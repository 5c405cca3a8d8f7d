#include "engine/render/StaticBatch.h"

#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <utility>

namespace Engine {

void StaticBatch::OnCreate()
{
    for (MeshRenderer* renderer : Object().FindAllInChildren<MeshRenderer>()) {
        if (!renderer->IsEnabled() || renderer->batched || !renderer->mesh || !renderer->material)
            continue;
        if (sources.empty())
            bounds = renderer->WorldBounds();
        bounds.Encapsulate(renderer->WorldBounds());
        sources.push_back({renderer->mesh, renderer->overrides.AppliedTo(*renderer->material),
                           renderer->Object().LocalToWorld(), renderer->sortingOrder});
        renderer->HandOverToBatch();
    }
}

void StaticBatch::Submit(DrawList& list)
{
    // A town's meshes are large, so each is let go before the next is copied.
    for (Source& source : std::exchange(sources, {}))
        Merge(std::exchange(source, {}));
    for (Group& group : groups)
        for (auto& [cell, chunk] : group.chunks) {
            // The chunks never change once merged, and are drawn from the driver's copy after the first time.
            chunk.KeepOnlyOnDriver();
            if (list.View().frustum.Intersects(chunk.LocalBounds()))
                list.Add(chunk, Mat4(1), group.material, group.sortingOrder);
        }
}

StaticBatch::Group& StaticBatch::GroupOf(const Source& source)
{
    for (Group& group : groups)
        if (group.material == source.material && group.sortingOrder == source.sortingOrder)
            return group;
    return groups.emplace_back(Group{source.material, source.sortingOrder});
}

void StaticBatch::Merge(const Source& source)
{
    const bool isInPlace = source.transform == Mat4(1);
    Mesh moved;
    if (!isInPlace)
        moved.Append(*source.mesh, source.transform);
    const Mesh& placed = isInPlace ? *source.mesh : moved;
    const std::vector<Vertex>& vertices = placed.Vertices();
    Group& group = GroupOf(source);

    std::map<Cell, std::vector<const Mesh::Index*>> trianglesByCell;
    for (std::size_t i = 0; i < placed.Indices().size(); i += 3) {
        const Mesh::Index* corner = &placed.Indices()[i];
        Bounds box{vertices[corner[0]].position, {}};
        box.Encapsulate(vertices[corner[1]].position);
        box.Encapsulate(vertices[corner[2]].position);
        trianglesByCell[CellOf(box)].push_back(corner);
    }

    // Where each vertex was last copied to; one on the border between chunks is copied to both.
    std::vector<std::pair<const Mesh*, Mesh::Index>> copies(vertices.size());
    // A chunk grows here, and is copied back without the room that growing leaves over.
    Mesh growing;
    for (const auto& [cell, triangles] : trianglesByCell) {
        Mesh& chunk = group.chunks[cell];
        const auto copy = [&](Mesh::Index index) {
            if (copies[index].first != &chunk)
                copies[index] = {&chunk, growing.AddVertex(vertices[index])};
            return copies[index].second;
        };
        growing.CopyFrom(chunk);
        for (const Mesh::Index* corner : triangles) {
            const std::array added{copy(corner[0]), copy(corner[1]), copy(corner[2])};
            growing.AddTriangle(added[0], added[1], added[2]);
        }
        chunk.CopyFrom(growing);
    }
}

StaticBatch::Cell StaticBatch::CellOf(const Bounds& triangle) const
{
    // A long triangle would swell its chunk, and keep all the small ones in it in view; those go in a coarser grid.
    const bool isLong = std::max(triangle.extents.x, triangle.extents.z) > chunkSize / 2;
    const float side = isLong ? chunkSize * 4 : chunkSize;
    return {isLong, FloorToInt(triangle.center.x / side), FloorToInt(triangle.center.z / side)};
}

} // namespace Engine
