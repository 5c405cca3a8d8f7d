#pragma once

#include "engine/core/Geometry.h"
#include "foundation/Prelude.h"

#include <limits>
#include <string_view>
#include <vector>

struct ImDrawList;
struct ImFont;

namespace Engine {
class Texture;
}

namespace Vardello::Gui {

struct TextStyle {
    float size = 12;
    Color color{0.92f, 0.92f, 0.92f};
    bool bold = false;
};

/// A text with <b> and <color> tags and emoji, laid out in lines. It lives within one GUI pass.
class TextBlock {
public:
    /// Lines break between words where they would grow wider than maxWidth.
    TextBlock(std::string_view text, const TextStyle& style, float maxWidth = std::numeric_limits<float>::max());

    Vec2 Size() const { return size; }
    void Draw(ImDrawList& list, Vec2 topLeft) const;

    /// Tells of every text that is drawn, without its tags, and of where: how a test reads and touches the tools.
    static Event<const std::string&, Rect>& OnDrawn();

private:
    struct Glyph {
        char32_t code = 0;
        Color color;
        const ImFont* font = nullptr;
        /// Drawn in place of a letter of the font.
        const Texture* emoji = nullptr;
        float advance = 0;
        Vec2 position{};
    };

    void BreakIntoLines(float maxWidth);

    std::vector<Glyph> glyphs;
    float lineHeight;
    Vec2 size{};
};

} // namespace Vardello::Gui
