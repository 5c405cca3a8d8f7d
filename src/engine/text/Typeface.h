#pragma once

#include "engine/text/FontFace.h"

#include <unordered_map>

namespace Engine {

/// A character's shape in one weight. Lengths are in font sizes.
struct Glyph {
    int id = 0;
    float advance = 0;
    /// Where its distance field lies, from the start of the baseline; empty for white space.
    Rect cell;
};

/// The font of all text, in its two weights. Glyphs are kept as distance fields, which are sharp at any size and give
/// outlines for nothing.
class Typeface {
public:
    /// The font size of a field, and how far it reaches to either side of the edge, in its pixels.
    static constexpr int FieldFontSize = 48;
    static constexpr int FieldSpread = 9;
    static constexpr float CapHeight = 0.727f;

    const Glyph& Find(char32_t character, bool bold);
    /// The field of a glyph that Find gave: 0.5 on the edge, rising inwards.
    Bitmap<float> DistanceField(int glyphId) const;
    const FontFace& Face(bool bold) const { return bold ? boldFace : regularFace; }

private:
    FontFace regularFace{"Inter", "Bold"};
    FontFace boldFace{"Inter", "Black"};
    /// By character and weight.
    std::unordered_map<std::uint32_t, Glyph> glyphs;
};

} // namespace Engine
