#pragma once

#include "engine/core/Color.h"
#include "engine/text/FontFace.h"

#include <map>
#include <optional>

namespace Engine {

class AssetNode;

/// One glyph of an icon, and how it is placed and painted. Icons.h describes the tables.
struct IconLayer {
    enum class Source { Emoji, Symbol, Letters, Model, Circle, Square, Diamond, Hexagon };

    Source source = Source::Emoji;
    /// The glyph of an emoji or symbol in its font.
    unsigned glyph = 0;
    /// The letters, or the name of a model.
    std::string text;
    std::optional<Color> color, footColor;
    Vec2 scale{1};
    Vec2 offset;
    float angle = 0;
    std::optional<Color> outline = Color::Hex(0x171339);
};

/// The icon tables as read, and the fonts that they draw on. Keys that stand for another share its icon.
class IconTable {
public:
    /// Throws AssetError.
    IconTable();

    std::optional<int> IndexOf(std::string_view key) const;
    int Count() const { return static_cast<int>(icons.size()); }
    const std::vector<IconLayer>& Layers(int index) const { return icons.at(index); }
    const std::vector<std::string>& Keys() const { return keys; }

    const FontFace emoji{"Noto Color Emoji"};
    const FontFace symbols{"Material Design Icons"};

private:
    std::vector<IconLayer> ReadIcon(const AssetNode& entry) const;
    IconLayer ReadLayer(const AssetNode& node) const;
    IconLayer ReadGlyph(const AssetNode& node) const;

    std::vector<std::vector<IconLayer>> icons;
    std::vector<std::string> keys;
    /// By lower-case key.
    std::map<std::string, int> indices;
};

} // namespace Engine
