#pragma once

#include "engine/render/Texture.h"
#include "engine/text/FontFace.h"

#include <map>
#include <optional>

struct ImFont;
struct ImFontAtlas;

namespace Engine {

/// The letters and emoji of the developer tools. An ImGui texture id is the address of a Texture.
class DevGuiFonts {
public:
    /// Fills the atlas with glyphs that are sharp at so many screen pixels per unit.
    DevGuiFonts(ImFontAtlas& atlas, float pixelsPerUnit);

    /// The font that draws lines of this height best.
    const ImFont& Find(float lineHeight, bool bold) const;
    /// Null when there is no such emoji.
    const Texture* Emoji(char32_t character);

private:
    float pixelsPerUnit;
    /// By weight, then by line height.
    std::map<float, const ImFont*> fonts[2];
    std::optional<Texture> glyphs;
    FontFace emojiFace{"Noto Color Emoji"};
    std::map<char32_t, std::shared_ptr<Texture>> emoji;
};

} // namespace Engine
