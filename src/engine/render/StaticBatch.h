#pragma once

#include "engine/render/MeshRenderer.h"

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
    struct Source {
        std::shared_ptr<const Mesh> mesh;
        std::shared_ptr<const Material> material;
        Mat4 transform;
        int sortingOrder = 0;
    };

    struct Chunk {
        Mesh mesh;
        std::shared_ptr<const Material> material;
        int sortingOrder = 0;
    };

    void OnCreate() override;
    void Merge();

    std::vector<Source> sources;
    std::vector<Chunk> chunks;
    Bounds bounds;
};

} // namespace Engine
