#pragma once

#include "engine/render/Renderer.h"

namespace Engine {

/// A soft round shadow on the ground below its object; it shrinks and fades as the object rises.
class BlobShadow : public Renderer {
public:
    explicit BlobShadow(float radius = 0.5f);

    Bounds WorldBounds() const override;
    void Submit(DrawList& list) override;

    /// Scales with the object.
    float radius;
    float opacity = 0.45f;
    /// The world height of the ground.
    float groundHeight = 0;
};

} // namespace Engine
