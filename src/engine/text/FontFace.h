#pragma once

#include "engine/core/Geometry.h"
#include "engine/text/Bitmap.h"

#include <memory>
#include <string>

struct FT_FaceRec_;

namespace Engine {

/// An installed font. Glyphs are named by their index in it, 0 being the sign for a missing one; lengths are in font
/// sizes.
class FontFace {
public:
    struct Metrics {
        float advance = 0;
        /// The ink, from the start of the baseline.
        Rect bounds;
    };

    /// Throws when the family is not installed.
    explicit FontFace(const std::string& family, const std::string& style = "Regular");
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;
    ~FontFace();

    const std::string& File() const { return file; }
    unsigned GlyphOf(char32_t character) const;
    unsigned GlyphNamed(const std::string& name) const;
    Metrics Measure(unsigned glyph) const;
    /// Adds an outline glyph to the canvas, at a font size in pixels and with its baseline starting at the pen.
    void Draw(unsigned glyph, float pixelSize, Vec2 pen, Coverage& canvas) const;
    /// A glyph of a font of colour pictures, at the size that the font keeps it in.
    Picture ColorPicture(unsigned glyph) const;

private:
    struct Library;

    std::shared_ptr<Library> library;
    std::string file;
    FT_FaceRec_* face = nullptr;
};

} // namespace Engine
