#pragma once

#include "engine/ui/Canvas.h"

#include <vector>

namespace Engine {

/// The enabled canvases. It keeps them fitted to the screen, and has them touched and drawn.
class CanvasStack {
public:
    CanvasStack();

    void Add(Canvas& canvas);
    void Remove(const Canvas& canvas);
    /// The roots and the canvases that override their sorting, from the bottom up. World canvases are left out when
    /// their camera does not see their layer.
    std::vector<Canvas*> Layers() const;
    /// Whether the object is no part of the layer above it: its canvas is a layer of its own, or is disabled.
    static bool IsApart(const SceneObject& object);

private:
    void FitToScreen();

    std::vector<Ref<Canvas>> canvases;
    Vec2i fittedSize;
};

} // namespace Engine
