#pragma once

#include "engine/text/Bitmap.h"
#include "engine/ui/UiMesh.h"
#include "engine/ui/drawing/Atlas.h"

#include <optional>
#include <unordered_map>

namespace Engine {

/// Pictures of whole boxes in the atlas. A box drawn alike for a while is painted once, layer over layer as the general
/// program and the blending would draw them, so that from then on it is one quad of the atlas where it was five or six
/// box quads over each other. Anything that changes its look (its box, size, scale, tint, greying, or its place within
/// a pixel) asks for another picture, which waits until that look has lasted in turn: a moving, pressed or fading box
/// draws its layers. A picture stays until the atlas is cleared, so that a look that comes back finds it; once the
/// pictures hold MostPixels, or the atlas has no room left in its rows, further looks draw their layers.
class BoxPictures {
public:
    /// Where a picture lies: a rectangle of whole pixels on the screen, and its place in the atlas.
    struct Placed {
        Rect pixels;
        Atlas::Place picture;
    };

    /// How long a look must last before it is painted, and how many pixels all pictures may hold.
    static constexpr int SteadyFrames = 20;
    static constexpr int MostPixels = 512 * 512;

    /// How a box is drawn, apart from where.
    struct Look {
        float pixelsPerUnit = 0;
        Color tint;
        bool greyed = false;

        bool operator==(const Look&) const = default;
    };

    /// The picture of a stack of the mesh drawn opaque with the look and with its rectangle's lower left corner at the
    /// screen point, once it is painted and stored. A stack that would fill as many pixels as a picture has none: one
    /// with a plain inside, which the cheapest program draws, one whose layers leave out more than they overlap, as a
    /// ring's, or one too large.
    std::optional<Placed> Find(const UiMesh& mesh, const UiStack& stack, const Look& look, Vec2 corner,
                               const Atlas& atlas);
    /// For the start of a frame: stores what was painted at the end of the last one, and forgets the looks that it did
    /// not ask for.
    void BeginFrame(Atlas& atlas);
    /// Whether PaintAhead would paint anything now.
    bool WillPaintAhead() const;
    /// For the end of a frame whose drawing has been sent: paints some of the looks that have lasted. Makes no GL call.
    void PaintAhead();
    /// Forgets every picture, as the atlas is cleared.
    void Clear();

    /// The pictures stored, and their pixels.
    int Count() const;
    int Pixels() const { return pixelsHeld; }

private:
    /// One look of a box: alike keys give alike pictures.
    struct Key : Look {
        Box box;
        Vec2 size;
        /// Where the box's corner lies within its pixel, in 256ths.
        Vec2i phase;

        bool operator==(const Key&) const = default;
    };

    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    struct Entry {
        int lastFrame = -2;
        int frames = 0;
        /// Where the picture lies from the pixel of the box's corner, and once stored, its place in the atlas.
        Rect pixels;
        std::optional<Atlas::Stored> stored;
        bool waiting = false;
        /// Left out until the atlas is cleared: too large, or no room.
        bool refused = false;
    };

    /// A look that has lasted, with the layers to paint, and the picture as far as it is painted, a band of rows a
    /// frame.
    struct Painting {
        Key key;
        /// In the picture's pixels.
        std::vector<UiQuad> layers;
        Picture picture;
        int nextRow = 0;

        bool IsDone() const { return nextRow > 0 && nextRow == picture.size.y; }
    };

    /// Has the look painted, unless it is too large or there is no room; the corner of its box is at the origin in the
    /// layers' space, and at the phase within a pixel.
    void Wait(const Key& key, Entry& entry, std::span<const UiQuad> layers, Vec2 origin, Vec2 phase);

    std::unordered_map<Key, Entry, KeyHash> entries;
    std::vector<Painting> waiting;
    int frame = 0;
    int pixelsHeld = 0;
    /// Pixels of the pictures waiting to be stored.
    int pixelsWaiting = 0;
};

} // namespace Engine
