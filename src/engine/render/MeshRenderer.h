#pragma once

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace Engine {

/// Draws a mesh at its object's pose. To animate the mesh, keep a pointer to it and change it.
class MeshRenderer : public Renderer {
public:
    explicit MeshRenderer(std::shared_ptr<const Mesh> mesh = nullptr,
                          std::shared_ptr<const Material> material = Materials::DefaultLit());

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;
    const Mesh* Silhouette() override;

    std::shared_ptr<const Mesh> mesh;

private:
    friend class StaticBatch;

    void OnEnable() override;
    void OnDisable() override;
    void HandOverToBatch();

    /// A StaticBatch draws it instead.
    bool batched = false;
};

} // namespace Engine
