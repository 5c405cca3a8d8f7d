#pragma once

#include "engine/core/Event.h"
#include "engine/ui/drawing/Batcher.h"

namespace Engine {

/// Draws everything flat over the world: the canvases from the bottom up, and then what OnTop adds.
class Overlay {
public:
    Overlay();

    Event<Batcher&> OnTop;
    /// Of the last frame drawn.
    int DrawCallCount() const { return batcher.DrawCallCount(); }

private:
    void Prepare();
    void Gather();

    Batcher batcher;
};

} // namespace Engine
