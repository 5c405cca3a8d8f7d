/*
 * Turns characters into glyphs and glyphs into distance fields; Find and DistanceField take their
 * rectangle from the same FieldPixels, so that a glyph's cell and its field cover the same pixels.
 */
#include "engine/text/Typeface.h"

namespace Engine {

namespace {

/// The whole pixels of a field around the ink.
Rect FieldPixels(const Rect& ink)
{
    // Ink from 0.05 to 0.6 becomes 2.4 to 28.8 pixels, rounded outwards to 2 and 29, then widened
    // by the spread to -7 and 38.
    constexpr float Size = Typeface::FieldFontSize, Spread = Typeface::FieldSpread;
    return Rect::FromMinMax(glm::floor(ink.Min() * Size) - Spread, glm::ceil(ink.Max() * Size) + Spread);
}

} // namespace

const Glyph& Typeface::Find(char32_t character, bool bold)
{
    const auto [entry, isNew] = glyphs.try_emplace(character * 2 + bold);
    Glyph& glyph = entry->second;
    // Control characters keep the default glyph, with no advance and no cell.
    if (isNew && character >= U' ') {
        const unsigned index = Face(bold).GlyphOf(character);
        const FontFace::Metrics metrics = Face(bold).Measure(index);
        const Rect pixels = FieldPixels(metrics.bounds);
        glyph = {static_cast<int>(index * 2 + bold), metrics.advance};
        if (metrics.bounds.width > 0)
            glyph.cell = Rect::FromMinMax(pixels.Min() / float{FieldFontSize}, pixels.Max() / float{FieldFontSize});
    }
    return glyph;
}

Bitmap<float> Typeface::DistanceField(int glyphId) const
{
    const FontFace& face = Face(glyphId % 2 != 0);
    const Rect pixels = FieldPixels(face.Measure(glyphId / 2).bounds);
    Coverage shape{Vec2i(pixels.Size())};
    face.Draw(glyphId / 2, FieldFontSize, -pixels.Min(), shape);

    Bitmap<float> field = SignedDistances(shape);
    // Maps 9 pixels outside to 0 and 9 inside to 1; 4.5 inside gives 0.75.
    for (float& value : field.pixels)
        value = Clamp01(0.5f + value / (2 * FieldSpread));
    return field;
}

} // namespace Engine
