/*
 * Collects coloured, textured quads, and can cut them all along a line. Corners run from the lower
 * left by the upper left and upper right to the lower right, and Clip relies on their going round
 * in order.
 */
#include "engine/ui/UiMesh.h"

#include <utility>

namespace Engine {

namespace {

UiVertex Between(const UiVertex& a, const UiVertex& b, float t)
{
    return {Lerp(a.position, b.position, t), Lerp(a.uv, b.uv, t), Lerp(a.color, b.color, t)};
}

} // namespace

UiQuad& UiMesh::AddRect(const Rect& rect, Color color, const Brush& brush, Rect uv)
{
    const auto corner = [&](float x, float y) {
        return UiVertex{rect.Min() + rect.Size() * Vec2(x, y), uv.Min() + uv.Size() * Vec2(x, y), color};
    };
    // The reference holds only until the list of quads next grows or is clipped.
    return quads.emplace_back(UiQuad{{corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)}, brush});
}

void UiMesh::AddQuad(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d)
{
    quads.push_back({{a, b, c, d}, {}});
}

void UiMesh::Clip(Vec2 point, Vec2 normal)
{
    stacks.clear();
    std::vector<UiVertex> kept;
    for (const UiQuad& quad : std::exchange(quads, {})) {
        kept.clear();
        for (std::size_t i = 0; i < 4; ++i) {
            const UiVertex& from = quad.corners[i];
            const UiVertex& to = quad.corners[(i + 1) % 4];
            const float fromSide = glm::dot(from.position - point, normal);
            const float toSide = glm::dot(to.position - point, normal);
            if (fromSide >= 0)
                kept.push_back(from);
            // The edge crosses the line: with sides of 3 and -1 the cut is at 3 / 4 of the way.
            // The signs differ, so the divisor is not zero, and the normal may have any length.
            if ((fromSide >= 0) != (toSide >= 0))
                kept.push_back(Between(from, to, fromSide / (fromSide - toSide)));
        }
        // A cut quad can have five points, which become quads 0 1 2 3 and 0 3 4 4, the last with a
        // repeated corner. Fewer than three points leave nothing.
        for (std::size_t i = 1; i + 1 < kept.size(); i += 2)
            quads.push_back(
                {{kept[0], kept[i], kept[i + 1], kept[std::min(i + 2, kept.size() - 1)]}, quad.brush, quad.covered});
    }
}

} // namespace Engine
