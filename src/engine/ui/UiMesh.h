#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/ui/Sprite.h"

#include <array>
#include <vector>

namespace Engine {

struct UiVertex {
    /// In the graphic's own space.
    Vec2 position;
    /// For a picture, 0 to 1 across it; for a box, the offset from its middle.
    Vec2 uv;
    Color color;
};

/// How the inside of a quad is painted.
struct Brush {
    enum class Kind { Plain, Box, Glyph, Icon, Texture };

    Kind kind = Kind::Plain;
    /// Which glyph or icon.
    int picture = 0;
    /// A box's half size and corner radius.
    Vec2 halfSize;
    float radius = 0;
    /// Lies inside a box's edge.
    float outline = 0;
    Color outlineColor = Colors::Clear;
    /// The width over which a box's edge fades.
    float softness = 0;
    /// A glyph's font size, and how much fatter than its shape it is drawn.
    float fontSize = 0;
    float dilation = 0;
    /// Takes only the alpha of the graphic's colour.
    bool keepsColor = false;
};

/// Lower left, upper left, upper right, lower right. A triangle repeats its last corner.
struct UiQuad {
    std::array<UiVertex, 4> corners;
    Brush brush;
    /// Lies wholly under opaque quads of the same mesh, so that only a translucent or masked drawing shows it.
    bool covered = false;
};

/// A run of a mesh's quads that draws one box, layer over layer. Alike boxes of one size make alike runs wherever they
/// lie, so that an opaque drawing may show a picture of the whole run, painted once, in place of its layers.
struct UiStack {
    std::size_t first = 0, count = 0;
    Box box;
    /// Where the box lies in the graphic's space.
    Rect rect;
};

/// What a graphic draws, in order.
struct UiMesh {
    std::vector<UiQuad> quads;
    /// In order, apart from each other. Whatever changes the quads of one drops it.
    std::vector<UiStack> stacks;

    void Clear()
    {
        quads.clear();
        stacks.clear();
    }

    /// A rectangle of one colour, whose uv runs over the given range.
    UiQuad& AddRect(const Rect& rect, Color color = Colors::White, const Brush& brush = {}, Rect uv = {0, 0, 1, 1});
    /// Plain shapes that blend their corners' colours.
    void AddQuad(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d);
    void AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) { AddQuad(a, b, c, c); }
    /// Cuts away what lies behind the line through the point, as seen along the normal. What it cuts is no longer a
    /// stack.
    void Clip(Vec2 point, Vec2 normal);
};

} // namespace Engine
