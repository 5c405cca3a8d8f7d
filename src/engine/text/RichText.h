#pragma once

#include "engine/core/Color.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Engine {

/// One character of a rich text, with what its tags say. Lengths are in units, at the text's own font size.
struct RichCharacter {
    /// Stands for an inline sprite.
    static constexpr char32_t SpriteCode = U'\uFFFC';

    char32_t code = 0;
    /// The icon of a sprite, or -1.
    int icon = -1;
    float size = 0;
    bool bold = false;
    std::optional<Color> color;
    /// How far it stands above the baseline.
    float rise = 0;
    /// Extra room before it.
    float lead = 0;
};

/// Reads UTF-8 with the tags <b>, <color=#RRGGBB[AA]> (or a basic colour's name), <size=L>, <voffset=L> and their
/// closing forms, and <space=L>, <sprite name=key> (or <sprite="key" index=0>) and <br>. A length L is in units, "em"
/// or "%" of the font size; a size with a sign is relative. A malformed tag or unknown sprite shows as text, and a
/// malformed byte as U+FFFD.
std::vector<RichCharacter> ParseRichText(std::string_view text, float fontSize, bool bold);

} // namespace Engine
