#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Gl.h"
#include "engine/text/Bitmap.h"

#include <unordered_map>

namespace Engine {

/// The one texture of glyphs and icons, each painted into it when first drawn. Its alpha is premultiplied, and it keeps
/// no copy in memory. Every call belongs in a drawing phase.
class Atlas {
public:
    /// The texture coordinates of a glyph's distance field, and of an icon that will cover so many pixels. Once a
    /// frame has painted its share, an icon that exists in another size makes do with that until a later frame.
    Rect GlyphRegion(int glyphId);
    Rect IconRegion(int index, float pixelSize);
    /// Gives the frame its share. After a frame that painted no icon, it paints a little of what is likely to be
    /// needed, so that a window's first frame has less to do.
    void BeginFrame();

    /// True once something has found no room; the regions given since are worthless until Clear.
    bool IsFull() const { return full; }
    void Clear();
    void Bind();

private:
    /// A row of pictures of about one height.
    struct Shelf {
        int y = 0, height = 0, used = 0;
    };

    void PaintAhead();
    Rect Store(const Picture& picture);
    std::optional<Vec2i> Allocate(Vec2i size);

    Gl::Name texture{Gl::Name::Kind::Texture};
    std::vector<Shelf> shelves;
    std::unordered_map<int, Rect> glyphs, icons;
    int paintedAhead = 0;
    int iconPixelsThisFrame = 0;
    bool full = false;
};

} // namespace Engine
