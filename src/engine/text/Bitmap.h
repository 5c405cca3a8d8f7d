#pragma once

#include "engine/core/Math.h"

#include <vector>

namespace Engine {

/// A small picture in the making. Row 0 is the bottom one.
template <class Pixel>
struct Bitmap {
    explicit Bitmap(Vec2i size = {}) : size(size), pixels(static_cast<std::size_t>(size.x) * size.y) {}

    Pixel& At(int x, int y) { return pixels[y * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * size.x + x]; }

    Vec2i size;
    std::vector<Pixel> pixels;
};

/// How much of each pixel a shape covers.
using Coverage = Bitmap<float>;
/// Colours with premultiplied alpha.
using Picture = Bitmap<Vec4>;

/// Each pixel's distance in pixels from the shape's edge: positive inside and negative outside.
Bitmap<float> SignedDistances(const Coverage& shape);

} // namespace Engine
