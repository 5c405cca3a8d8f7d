#pragma once

#include "engine/text/RichText.h"
#include "engine/ui/Alignment.h"

#include <span>

namespace Engine {

/// How a text is set.
struct TextFormat {
    float size = 36;
    bool bold = false;
    Align alignment = Align::MiddleCenter;
    /// Breaks lines at the rectangle's width.
    bool wrap = false;
    /// Above 0, a text that overflows its rectangle shrinks, down to this size.
    float minSize = 0;
    /// From baseline to baseline, in font sizes.
    float lineHeight = 1.2f;
    /// An outline around the glyphs, at most 0.15, and how far it is dropped to make a shadow; both in font sizes.
    float outline = 0;
    float shadow = 0;
    Color outlineColor = Colors::Black;

    bool operator==(const TextFormat&) const = default;
};

/// Rich text set in lines, in a box whose upper left corner is the origin; y is up.
struct TextLayout {
    /// Where each character's baseline begins.
    std::vector<Vec2> pens;
    /// The size of the block of lines.
    Vec2 size;
    int lineCount = 0;
    /// Below 1 when the text was shrunk to fit.
    float scale = 1;
};

/// Wraps, shrinks and aligns the characters in a box of the given size.
TextLayout LayOutText(std::span<const RichCharacter> characters, const TextFormat& format, Vec2 room);
/// The size of the block at the full font size, wrapped at the width if the format wraps.
Vec2 MeasureText(std::span<const RichCharacter> characters, const TextFormat& format, float width);

/// An inline sprite's side, in its own font size, and how far it hangs below the baseline, in the text's.
inline constexpr float InlineSpriteSize = 1.24f;
inline constexpr float InlineSpriteDrop = 0.26f;

} // namespace Engine
