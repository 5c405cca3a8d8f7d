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
    for (const Source& source : std::exchange(sources, {}))
        Merge(source);
    for (const Group& group : groups)
        for (const auto& [cell, chunk] : group.chunks)
            if (list.View().frustum.Intersects(chunk.LocalBounds()))
                list.Add(chunk, Mat4(1), group.material, group.sortingOrder);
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
    Mesh placed;
    placed.Append(*source.mesh, source.transform);
    const std::vector<Vertex>& vertices = placed.Vertices();
    Group& group = GroupOf(source);

    // Where each vertex was last copied to; one on the border between chunks is copied to both.
    std::vector<std::pair<const Mesh*, Mesh::Index>> copies(vertices.size());
    const auto copy = [&](Mesh::Index index, Mesh& chunk) {
        if (copies[index].first != &chunk)
            copies[index] = {&chunk, chunk.AddVertex(vertices[index])};
        return copies[index].second;
    };

    for (std::size_t i = 0; i < placed.Indices().size(); i += 3) {
        const Mesh::Index* corner = &placed.Indices()[i];
        Bounds box{vertices[corner[0]].position, {}};
        box.Encapsulate(vertices[corner[1]].position);
        box.Encapsulate(vertices[corner[2]].position);
        Mesh& chunk = group.chunks[CellOf(box)];
        const std::array added{copy(corner[0], chunk), copy(corner[1], chunk), copy(corner[2], chunk)};
        chunk.AddTriangle(added[0], added[1], added[2]);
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
