#pragma once

#include "engine/core/Geometry.h"
#include "engine/render/Gl.h"
#include "engine/text/Bitmap.h"
#include "engine/ui/drawing/IconPainter.h"

#include <unordered_map>

namespace Engine {

/// The one texture of glyphs and icons, each painted into it when first drawn. Its alpha is premultiplied, and it keeps
/// no copy in memory. It starts at half its height and grows once, when it nearly fills, since the driver holds all of
/// its pixels. Once its whole height is taken, a new glyph or icon takes the place of the one that has gone unshown
/// longest, so that what a frame shows stays where it is. Every call belongs in a drawing phase.
class Atlas {
public:
    Atlas();
    /// What is painted ahead remembers which of its own tables it belongs to.
    Atlas(const Atlas&) = delete;
    Atlas& operator=(const Atlas&) = delete;

    /// The part of a stored picture outside of which every texel is clear, in its texels from its first one, reaching
    /// a texel further all round, as far as the filter reads.
    struct Inked {
        Rect box;
    };

    /// Where a picture lies in the texture, its size in texels, and its inked part.
    struct Place {
        Rect uv;
        Vec2 texels{0};
        Inked inked;
    };

    /// The texture coordinates of a glyph's distance field, and the place of an icon that will cover so many pixels.
    /// Once a frame has painted its share, an icon that exists in another size makes do with that until a later frame.
    Rect GlyphRegion(int glyphId);
    Place IconRegion(int index, float pixelSize);
    /// Gives the frame its share, and stores what was painted ahead at the end of the frame before.
    void BeginFrame();
    /// For the end of a frame whose drawing has been sent: if it painted no icon, paints a little of what is likely to
    /// be needed, so that a window's first frame has less to do. Makes no GL call, so the driver fills meanwhile.
    void PaintAhead();
    /// Whether PaintAhead would paint anything now.
    bool WillPaintAhead() const;
    /// Has PaintAhead paint the icon for so many pixels before any other, a step of it a frame, so that the first frame
    /// that shows it at that size paints nothing.
    void Foresee(int index, float pixelSize);

    /// Gives the atlas its whole height now: before the first frame, for a scene whose screens fill more than its first
    /// rows, so that the texture is made whole with that frame. A growth in play makes the texture in the frame that
    /// needs it (about 10-15 ms).
    void ReserveWholeHeight();
    /// For the end of a frame whose drawing has been sent: whether the frame painted nothing while the rows held have
    /// no room left for a large icon, or a growth has begun, so that this frame had better take a step of the growth
    /// than a busy one that needs it.
    bool WillGrowAhead() const;
    /// For the end of a frame whose drawing has been sent, as WillGrowAhead advises: the next step of the growth. One
    /// frame makes the texture of the whole height, whose zeroed storage is most of the cost, and a later one copies
    /// what is held into it.
    void GrowAhead();

    /// The pixels of the icons that this frame has painted as it asked for them, without what was painted ahead.
    int IconPixelsThisFrame() const { return iconPixelsThisFrame; }

    /// Where a picture lies, in pixels, and its inked part.
    struct Stored {
        Rect pixels;
        Inked inked;
    };

    /// Stores a picture where there is room in the rows that the atlas has now, without growing or filling it; returns
    /// its place, or nothing.
    std::optional<Stored> StoreInRoom(const Picture& picture);
    /// The texture coordinates of a place in pixels, for the atlas's present height.
    Rect InTexture(const Rect& pixels) const;
    /// The place in the texture of a stored picture, for the atlas's present height.
    Place PlaceOf(const Stored& stored) const;

    /// How many glyphs and icons have given their places up to newer ones, since the start.
    int Replaced() const { return replaced; }

    /// True once something has found no room, not even in the place of a picture unshown since the frame before; the
    /// regions given since are worthless until Clear.
    bool IsFull() const { return full; }
    /// The rows of the texture. When they grow, the regions given before are wrong, and are to be asked for again.
    int Height() const { return height; }
    void Clear();
    void Bind();

private:
    /// It grows once, to this: a software renderer compiles its shaders anew for a side that is not a power of two.
    static constexpr int MostRows = 2048;

    /// Columns from x, whose pixels are taken up to row y.
    struct Span {
        int x = 0, y = 0, width = 0;
    };

    /// A rectangle of the texture for a picture with its border.
    struct Cell {
        Vec2i origin{0}, size{0};
    };

    /// A glyph or an icon where it lies, and the last frame that showed it.
    struct Held {
        Stored stored;
        Cell cell;
        int lastShown = 0;
    };
    using Table = std::unordered_map<int, Held>;

    /// A picture painted ahead, and the place in `glyphs` or `icons` that it will fill.
    struct PaintedAhead {
        Table* regions;
        int key;
        Picture picture;
    };

    static Picture GlyphPicture(int glyphId);
    static int IconKey(int index, std::size_t level);
    static std::size_t IconLevel(float pixelSize);
    /// Takes a step of the foreseen icon that is not held yet; false when none is left.
    bool PaintForeseen();
    /// In a free cell, in the rows' room, or in the place of the picture unshown longest, in that order.
    Held Store(const Picture& picture);
    /// Takes the smallest free cell that the size fits in, and frees what is left of it; nothing if none fits.
    std::optional<Vec2i> TakeFreeCell(Vec2i size);
    /// A glyph or icon in its table.
    struct Stale {
        Table* table;
        Table::iterator entry;
    };
    /// Of the glyphs and icons whose cells fit the size, the one unshown longest, unless this frame or the one before
    /// showed it: what this frame has drawn so far keeps its texels, and so does what it is likely to draw yet.
    std::optional<Stale> FindStale(Vec2i size);
    /// Frees the cell of the one that FindStale finds; false when there is none.
    bool FreeStaleCell(Vec2i size);
    /// Whether a picture of the size would find a place without emptying the atlas.
    bool HasRoomFor(Vec2i size);
    /// Lays the picture with a clear border at the place.
    Stored StoreAt(const Picture& picture, Vec2i origin);
    /// Where a picture lies on the skyline, and the first span under it.
    struct Spot {
        Vec2i origin;
        std::size_t span = 0;
    };
    /// The lowest place below the given row that the picture fits, on the left of the spans it lies on.
    std::optional<Spot> FindSpot(Vec2i size, int topRow) const;
    /// Below the given row, growing the texture if the place lies beyond its height.
    std::optional<Vec2i> Allocate(Vec2i size, int topRow = MostRows);
    /// Raises the skyline over a picture placed at the start of a span.
    void Take(std::size_t first, Vec2i origin, Vec2i size);
    /// Copies what it holds into a texture of the whole height, made now unless it was made ahead.
    void Grow();
    /// Makes `larger`, leaving the atlas bound.
    void MakeLarger();

    Gl::Name texture{Gl::Name::Kind::Texture};
    /// The texture of the whole height while a growth is half done.
    Gl::Name larger{Gl::Name::Kind::Texture};
    /// The top of what is taken, from left to right.
    std::vector<Span> skyline;
    int height;
    Table glyphs, icons;
    /// Cells that pictures have given up, for pictures of their size or smaller.
    std::vector<Cell> freeCells;
    /// Counts the frames begun, for what they show.
    int frame = 0;
    int replaced = 0;
    /// The next icon and character to paint ahead.
    int aheadStep = 0;
    /// Keys in `icons` of the icons foreseen and not yet begun, in the order they were foreseen.
    std::vector<int> foreseen;
    /// The foreseen icon that is part painted.
    struct Painting {
        int key;
        IconPainting steps;
    };
    std::optional<Painting> painting;
    std::vector<PaintedAhead> paintedAhead;
    int iconPixelsThisFrame = 0;
    /// Whether this frame has painted a glyph or an icon as it asked for them.
    bool paintedThisFrame = false;
    bool full = false;
};

} // namespace Engine
