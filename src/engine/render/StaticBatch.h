#pragma once

#include "engine/render/MeshRenderer.h"

#include <map>

namespace Engine {

/// Put on the root of scenery that never moves or changes. It takes over the mesh renderers that are enabled below it
/// when it is created, and draws their triangles merged by material into square chunks, each culled by itself.
/// The batch shows and hides as a whole, on its own object's layer. Merging waits for the first drawn frame.
class StaticBatch : public Renderer {
public:
    StaticBatch() : Renderer(Materials::DefaultLit()) {}

    Bounds WorldBounds() const override { return bounds; }
    void Submit(DrawList& list) override;

    /// The side of a chunk.
    float chunkSize = 8;

private:
    /// A grid (fine or coarse), a column and a row.
    using Cell = std::array<int, 3>;

    struct Source {
        std::shared_ptr<const Mesh> mesh;
        Material material;
        Mat4 transform;
        int sortingOrder = 0;
    };

    /// The triangles that are drawn alike.
    struct Group {
        Material material;
        int sortingOrder = 0;
        std::map<Cell, Mesh> chunks;
    };

    void OnCreate() override;
    void Merge(const Source& source);
    Group& GroupOf(const Source& source);
    Cell CellOf(const Bounds& triangle) const;

    /// What has not been merged yet.
    std::vector<Source> sources;
    std::vector<Group> groups;
    Bounds bounds;
};

} // namespace Engine
