/*
 * Turns tagged text into glyphs that carry their own colour, font and advance, and paints them
 * into an ImGui draw list. The constructor measures, and BreakIntoLines sets positions relative to
 * the block's corner and the total size. Draw only adds the corner, so a caller can ask for Size
 * first and then decide where the text goes, as Gui::Tag does.
 */
#include "devtools/gui/GuiText.h"

#include "engine/core/Strings.h"
#include "engine/text/RichText.h"
#include "engine/ui/DevGui.h"

#include <imgui/imgui.h>

namespace Vardello::Gui {

namespace {

constexpr float LineHeightPerSize = 1.2f;
/// Follows a symbol to ask for its coloured form; it takes no room.
constexpr char32_t EmojiSelector = 0xFE0F;

bool HasLetter(const ImFont& font, char32_t code)
{
    return code <= IM_UNICODE_CODEPOINT_MAX && font.FindGlyphNoFallback(static_cast<ImWchar>(code));
}

} // namespace

// The line height is a whole number: size 12 gives 14.6, so 15, and size 11 gives 13.4, so 13.
TextBlock::TextBlock(std::string_view text, const TextStyle& style, float maxWidth)
    : lineHeight(std::round(style.size * LineHeightPerSize + 0.2f))
{
    const ImFont* fonts[] = {&DevGui::Font(lineHeight, false), &DevGui::Font(lineHeight, true)};
    for (const RichCharacter& character : ParseRichText(text, style.size, style.bold)) {
        if (character.code == EmojiSelector)
            continue;
        Glyph glyph{character.code, character.color.value_or(style.color), fonts[character.bold]};
        // The font goes first, and an emoji is sought only for what it lacks. With neither, the
        // font's fallback glyph is measured and drawn.
        if (glyph.code != U'\n' && !HasLetter(*glyph.font, glyph.code))
            glyph.emoji = DevGui::Emoji(glyph.code);
        // An emoji is a square of the line's height. A letter's advance is scaled from the font's
        // own size: 10 in a font of 20 becomes 7.5 on a line of 15.
        glyph.advance = glyph.emoji ? lineHeight
                                    : glyph.font->GetCharAdvance(static_cast<ImWchar>(glyph.code)) * lineHeight /
                                          glyph.font->FontSize;
        glyphs.push_back(glyph);
    }
    BreakIntoLines(maxWidth);
}

void TextBlock::BreakIntoLines(float maxWidth)
{
    const auto isBlank = [](const Glyph& glyph) { return glyph.code == U' ' || glyph.code == U'\n'; };
    Vec2 pen{};
    for (auto word = glyphs.begin(); word != glyphs.end();) {
        // Each blank is a word of its own, so a run of spaces keeps its width.
        const auto wordEnd = isBlank(*word) ? word + 1 : std::find_if(word, glyphs.end(), isBlank);
        float width = 0;
        for (auto glyph = word; glyph != wordEnd; ++glyph)
            width += glyph->advance;

        // With maxWidth 100, a word of 40 at 70 moves to the next line. A word at the start of a
        // line stays there even if it is too wide, since breaking would only leave an empty line.
        // Spaces never wrap.
        if (word->code == U'\n' || (!isBlank(*word) && pen.x > 0 && pen.x + width > maxWidth))
            pen = {0, pen.y + lineHeight};
        for (; word != wordEnd; ++word) {
            word->position = pen;
            pen.x += word->code == U'\n' ? 0 : word->advance;
        }
        // Spaces or a long word may run past the edge, so the reported width is capped at
        // maxWidth.
        size.x = std::max(size.x, std::min(pen.x, maxWidth));
    }
    // The pen is at the top of the last line, so even an empty text is one line high.
    size.y = pen.y + lineHeight;
}

void TextBlock::Draw(ImDrawList& list, Vec2 topLeft) const
{
    // Only the corner is rounded; the letters keep their fractional distances.
    topLeft = {std::round(topLeft.x), std::round(topLeft.y)};
    for (const Glyph& glyph : glyphs) {
        const Vec2 at = topLeft + glyph.position;
        if (glyph.emoji) {
            list.AddImage(const_cast<Texture*>(glyph.emoji), {at.x, at.y}, {at.x + lineHeight, at.y + lineHeight});
        } else if (const ImFontGlyph* letter = glyph.font->FindGlyph(static_cast<ImWchar>(glyph.code));
                   letter->Visible && glyph.code != U'\n') {
            // Not RenderChar, which moves every letter to a whole unit and so spaces them unevenly.
            const float scale = lineHeight / glyph.font->FontSize;
            // Room for one quad, 6 indices and 4 vertices, which must match what PrimRectUV
            // writes.
            list.PrimReserve(6, 4);
            list.PrimRectUV({at.x + letter->X0 * scale, at.y + letter->Y0 * scale},
                            {at.x + letter->X1 * scale, at.y + letter->Y1 * scale}, {letter->U0, letter->V0},
                            {letter->U1, letter->V1}, glyph.color.Packed());
        }
    }

    // The plain text is put together only when somebody listens, as this runs for every text
    // drawn.
    if (OnDrawn().HasSubscribers()) {
        std::string plain;
        for (const Glyph& glyph : glyphs)
            AppendUtf8(plain, glyph.code);
        OnDrawn().Raise(plain, Rect::FromMinMax(topLeft, topLeft + size));
    }
}

Event<const std::string&, Rect>& TextBlock::OnDrawn()
{
    return Global<Event<const std::string&, Rect>, TextBlock>();
}

} // namespace Vardello::Gui
