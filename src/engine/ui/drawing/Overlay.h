#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/drawing/Batcher.h"

namespace Engine {

/// Draws everything flat over the world: the canvases from the bottom up, and then what OnTop adds.
class Overlay {
public:
    Overlay();

    Event<Batcher&> OnTop;
    /// Paints the icon for so many pixels over the ends of the coming frames, for a window that will show it.
    void Foresee(IconId icon, float pixelSize) { batcher.atlas.Foresee(icon.index, pixelSize); }
    /// Gives the atlas its whole height, for a scene whose screens fill more than its first rows.
    void ReserveWholeAtlas() { batcher.atlas.ReserveWholeHeight(); }
    /// Of the last frame drawn.
    int DrawCallCount() const { return batcher.DrawCallCount(); }
    /// Of the last frame drawn: the pixels of the icons that it had to paint as it drew them.
    int IconPixelsPainted() const { return batcher.atlas.IconPixelsThisFrame(); }

private:
    void Prepare();
    void Gather();

    Batcher batcher;
};

} // namespace Engine
