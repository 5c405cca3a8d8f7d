/*
 * Checks the quads that AddBox makes for a box's layers, by sampling points and measuring areas
 * without drawing anything. A quad marked as covered is one that an opaque drawing may leave out.
 * Two tests share the proof that this is harmless: one finds a later opaque quad over every
 * covered sample, the other finds some quad, covered or not, for the samples inside a layer's
 * shape. The last test bounds the area that remains once covered quads are left out.
 */
#include "Boxes.h"
#include "engine/ui/BoxMesh.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

using namespace TestBoxes;

struct Case {
    const char* name;
    Box box;
    Rect rect;
};

// The area test picks its two buttons by index, so the first two entries must keep their places.
const Case Cases[] = {
    {"round button", Raised, {0, 0, 300, 300}},
    {"wide button", WithRadius(Raised, 34), {0, 0, 420, 150}},
    {"large panel", WithRadius(Raised, 56), {0, 0, 900, 700}},
    {"sunk tile",
     {.radius = 30, .top = Ink, .outline = 5, .outlineColor = Ink, .depth = -9, .depthColor = Ink},
     {0, 0, 200, 200}},
    {"glass",
     {.radius = 28,
      .top = Ink.WithAlpha(0.7f),
      .outline = 3,
      .outlineColor = Ink,
      .shadowColor = Shade,
      .shadowDrop = 8,
      .shadowBlur = 6},
     {0, 0, 260, 120}},
    {"ring", {.radius = Box::Round, .top = Colors::Clear, .outline = 6, .outlineColor = Ink}, {0, 0, 240, 240}},
    {"glow", {.radius = Box::Round, .top = Colors::White, .softness = 50}, {0, 0, 200, 200}},
};

/// How deep a point lies inside the rounded box that a quad paints, in units; as the shader measures it, without
/// the soft edge.
float DepthIn(const UiQuad& quad, Vec2 point)
{
    const Brush& brush = quad.brush;
    // A corner's uv is its offset from the centre of the box, so taking it from the position gives
    // the centre, even when the quad paints only a part of the shape.
    const Vec2 center = quad.corners[0].position - quad.corners[0].uv;
    const Vec2 beyond = glm::abs(point - center) - (brush.halfSize - brush.radius);
    // With a half size of (100, 50) and a radius of 20, the centre gives 20 - 0 + 30 = 50, the
    // middle of the right side gives 20 - 20 = 0, and the square corner gives 20 - 28.3, which is
    // outside.
    return brush.radius - Length(glm::max(beyond, 0.f)) - std::min(std::max(beyond.x, beyond.y), 0.f);
}

bool Contains(const UiQuad& quad, Vec2 point)
{
    // The point lies on one side of every edge; a triangle repeats its last corner.
    bool left = true, right = true;
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec2 a = quad.corners[i].position, b = quad.corners[(i + 1) % 4].position;
        // The sign tells on which side of the edge the point lies. Either winding is accepted, and
        // a repeated corner makes an edge of no length, whose 0 satisfies both sides.
        const float side = (b - a).x * (point - a).y - (b - a).y * (point - a).x;
        left = left && side >= -1e-3f;
        right = right && side <= 1e-3f;
    }
    return left || right;
}

bool IsOpaque(const UiQuad& quad)
{
    return std::ranges::all_of(quad.corners, [](const UiVertex& corner) { return corner.color.a >= 1; });
}

float Area(const UiQuad& quad)
{
    const auto& c = quad.corners;
    const auto cross = [](Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; };
    // Adds the two triangles that share the first corner. A 4 by 3 rectangle gives (12 + 12) / 2 =
    // 12, and a repeated last corner makes the second triangle 0.
    return std::abs(cross(c[1].position - c[0].position, c[2].position - c[0].position) +
                    cross(c[2].position - c[0].position, c[3].position - c[0].position)) /
           2;
}

/// The points of a grid over the box, its fringe and its shadow.
template <typename Visit>
void ForEachPoint(const Rect& rect, Visit visit)
{
    // Steps that are not whole units let the samples fall at varying distances from the edges.
    for (float x = rect.x - 30; x <= rect.Max().x + 30; x += 3.7f)
        for (float y = rect.y - 30; y <= rect.Max().y + 30; y += 3.3f)
            visit(Vec2(x, y));
}

TEST(BoxMeshTest, WhatALayerLeavesOutForAnOpaqueDrawingLiesUnderAnOpaqueLayerDrawnLater)
{
    for (const Case& test : Cases) {
        UiMesh mesh;
        AddBox(mesh, test.box, test.rect);
        ForEachPoint(test.rect, [&](Vec2 point) {
            for (std::size_t i = 0; i < mesh.quads.size(); ++i) {
                if (!mesh.quads[i].covered || !Contains(mesh.quads[i], point))
                    continue;
                // Later quads are drawn on top, so only those after this one can hide it.
                const bool hidden = std::any_of(mesh.quads.begin() + i + 1, mesh.quads.end(), [&](const UiQuad& over) {
                    // An outline that is not opaque cannot hide what is below, so the point must
                    // lie deeper than it; the further 1 keeps clear of the soft edge. A
                    // translucent outline of 3 asks for a depth of 4.
                    const float inset = over.brush.outlineColor.a >= 1 ? 0 : over.brush.outline;
                    return !over.covered && IsOpaque(over) && Contains(over, point) &&
                           (over.brush.kind == Brush::Kind::Plain || DepthIn(over, point) >= inset + 1);
                });
                ASSERT_TRUE(hidden) << test.name << ": a covered part shows at " << point.x << ", " << point.y;
            }
        });
    }
}

bool SameShape(const UiQuad& a, const UiQuad& b)
{
    // The brushes must match exactly, but the centres are worked out from floats and may differ a
    // little.
    return a.brush.halfSize == b.brush.halfSize && a.brush.radius == b.brush.radius &&
           glm::all(glm::lessThan(
               glm::abs((a.corners[0].position - a.corners[0].uv) - (b.corners[0].position - b.corners[0].uv)),
               Vec2(1e-3f)));
}

TEST(BoxMeshTest, EveryPointInsideALayersShapeIsStillDrawn)
{
    for (const Case& test : Cases) {
        UiMesh mesh;
        AddBox(mesh, test.box, test.rect);
        ForEachPoint(test.rect, [&](Vec2 point) {
            for (const UiQuad& quad : mesh.quads) {
                const float depth = DepthIn(quad, point);
                const bool clear = std::ranges::all_of(quad.corners, [](const UiVertex& c) { return c.color.a <= 0; });
                // A layer with a clear fill paints only its outline, so deeper points are not
                // expected to be drawn: for an outline of 6, those beyond a depth of 6.5.
                if (quad.brush.kind != Brush::Kind::Box || depth < 0.5f || (clear && depth > quad.brush.outline + 0.5f))
                    continue;
                // Some layers are drawn only between two heights: the lip's band, the top of the gloss.
                float low = 1e9f, high = -1e9f;
                bool drawn = false;
                for (const UiQuad& other : mesh.quads) {
                    // A large shape's inside is a plain quad of its own.
                    drawn = drawn || (other.brush.kind == Brush::Kind::Plain && Contains(other, point));
                    if (!SameShape(other, quad))
                        continue;
                    for (const UiVertex& corner : other.corners) {
                        low = std::min(low, corner.position.y);
                        high = std::max(high, corner.position.y);
                    }
                    drawn = drawn || Contains(other, point);
                }
                // Points outside the heights that this shape's quads span, or within 0.1 of either
                // limit, are not held against it.
                const bool inBand = point.y > low + 0.1f && point.y < high - 0.1f;
                ASSERT_TRUE(drawn || !inBand) << test.name << ": nothing draws " << point.x << ", " << point.y;
            }
        });
    }
}

TEST(BoxMeshTest, AnOpaqueButtonDrawsLessThanTheSumOfItsLayers)
{
    // With every layer a whole quad, the round button filled 2.60 times its area and the wide one 2.08 times.
    const std::pair<Case, float> Limits[] = {{Cases[0], 2.4f}, {Cases[1], 1.9f}};
    for (const auto& [test, limit] : Limits) {
        UiMesh mesh;
        AddBox(mesh, test.box, test.rect);
        float drawn = 0;
        // Covered quads count as nothing, as an opaque drawing leaves them out. For the round
        // button of 300 by 300, the rest must stay below 2.4 * 90000 = 216000.
        for (const UiQuad& quad : mesh.quads)
            drawn += quad.covered ? 0 : Area(quad);
        EXPECT_LT(drawn / (test.rect.width * test.rect.height), limit) << test.name;
    }
}

} // namespace
} // namespace Engine
