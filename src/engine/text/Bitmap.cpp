#include "engine/text/Bitmap.h"

namespace Engine {

namespace {

constexpr float Far = 1e4f;

/// The way from a pixel to the nearest point of the edge found so far.
struct Way {
    float x = Far, y = Far;
    float squared = 2 * Far * Far;
};

/// Finds the edge inside the pixels that it crosses or borders, from their coverage and its slope.
Bitmap<Way> EdgePoints(const Coverage& shape)
{
    Bitmap<Way> ways(shape.size);
    for (int y = 1; y + 1 < shape.size.y; ++y)
        for (int x = 1; x + 1 < shape.size.x; ++x) {
            const float here = shape.At(x, y);
            const float left = shape.At(x - 1, y), right = shape.At(x + 1, y);
            const float below = shape.At(x, y - 1), above = shape.At(x, y + 1);
            const bool inside = here >= 0.5f;
            if (inside ? std::min({left, right, below, above}) >= 0.5f : std::max({left, right, below, above}) < 0.5f)
                continue;
            const float rising = shape.At(x + 1, y + 1) - shape.At(x - 1, y - 1);
            const float falling = shape.At(x + 1, y - 1) - shape.At(x - 1, y + 1);
            const Vec2 inwards =
                Normalized(Vec2(2 * (right - left) + rising + falling, 2 * (above - below) + rising - falling));
            const Vec2 way = inwards * (0.5f - here);
            ways.At(x, y) = {way.x, way.y, way.x * way.x + way.y * way.y};
        }
    return ways;
}

/// Takes the edge point of the neighbour at (dx, dy) if it is nearer.
inline void Offer(Way& way, const Way& neighbour, float dx, float dy)
{
    const float x = neighbour.x + dx, y = neighbour.y + dy;
    if (const float squared = x * x + y * y; squared < way.squared)
        way = {x, y, squared};
}

/// Hands edge points on from row to row in one direction, and both ways along each row.
void Sweep(Bitmap<Way>& ways, int firstRow, int step)
{
    const int width = ways.size.x;
    for (int y = firstRow; y >= 0 && y < ways.size.y; y += step) {
        Way* row = &ways.At(0, y);
        const Way* before = &ways.At(0, y - step);
        for (int x = 0; x < width; ++x) {
            Offer(row[x], before[x], 0, -step);
            if (x + 1 < width)
                Offer(row[x], before[x + 1], 1, -step);
            if (x > 0) {
                Offer(row[x], before[x - 1], -1, -step);
                Offer(row[x], row[x - 1], -1, 0);
            }
        }
        for (int x = width - 2; x >= 0; --x)
            Offer(row[x], row[x + 1], 1, 0);
    }
}

} // namespace

Bitmap<float> SignedDistances(const Coverage& shape)
{
    Bitmap<Way> ways = EdgePoints(shape);
    Sweep(ways, 1, 1);
    Sweep(ways, shape.size.y - 2, -1);

    Bitmap<float> distances(shape.size);
    for (std::size_t i = 0; i < distances.pixels.size(); ++i)
        distances.pixels[i] = std::sqrt(ways.pixels[i].squared) * (shape.pixels[i] >= 0.5f ? 1 : -1);
    return distances;
}

} // namespace Engine
