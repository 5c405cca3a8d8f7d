#pragma once

#include "engine/text/Bitmap.h"

namespace Engine {

/// Paints an entry of the icon tables as a square of so many pixels.
Picture PaintIcon(int index, int side);

/// PaintIcon a step at a time, so that a large icon painted ahead is spread over frames: a step draws a layer's glyph,
/// places it in the square, outlines it, or lays it over the layers below.
class IconPainting {
public:
    IconPainting(int index, int side);

    /// Takes the next step; true once the icon is whole.
    bool Step();
    /// The icon once whole, and after that nothing.
    Picture Take() { return std::move(icon); }

private:
    enum class Stage { Draw, Place, Outline, Lay };

    int index;
    int side;
    std::size_t layer = 0;
    Stage stage = Stage::Draw;
    Picture icon;
    /// The layer in the making, and where it lies in the icon.
    Picture picture;
    Vec2i origin{0};
};

} // namespace Engine
