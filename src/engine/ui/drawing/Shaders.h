#pragma once

#include "engine/render/Gl.h"
#include "engine/ui/UiMesh.h"

#include <string_view>

/// The programs that draw the batcher's vertices. All put out premultiplied alpha.
namespace Engine::UiShaders {

/// Vertex colours alone.
Gl::Program Plain();
/// Boxes, glyphs and pictures, optionally inside a rounded mask.
Gl::Program General(bool roundMask);
/// Wraps a material's source.
Gl::Program Material(std::string_view source);

/// A colour of a quad as its vertices hand it to the programs: tinted, or only faded for a brush that keeps its colour,
/// and greyed unless it is an icon's, which the program greys.
std::uint32_t VertexColor(Color color, const Brush& brush, Color tint, bool greyed);

/// An outline that is never reached.
inline constexpr float NoOutline = -1e4f;
/// How far beyond a shape's edge, in widths of the edge (a pixel for a glyph), the program fades it out.
inline constexpr float SoftEdge = 0.6f;

/// What the general program is given for a box brush drawn at so many pixels a unit: the shape, and how much the
/// box's uv, its offset in units from its middle, is scaled by.
struct BoxShape {
    Vec4 shape;
    float uvScale = 1;
};
BoxShape ShapeOfBox(const Brush& brush, float pixelsPerUnit);
/// What the general program paints at a point of a box's scaled uv, from the box's premultiplied colour and outline
/// colour there; computed as the program does, for pictures of boxes painted ahead.
Vec4 PaintBox(Vec2 uv, const Vec4& shape, const Vec4& color, const Vec4& edgeColor);

} // namespace Engine::UiShaders
