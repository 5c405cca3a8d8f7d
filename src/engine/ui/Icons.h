#pragma once

#include "engine/ui/Sprite.h"

#include <string>
#include <string_view>
#include <vector>

/// The icons of assets/icons/*.json, by key and without regard to case. They also serve a text's <sprite name=key>.
/// An entry is an emoji, "mdi:<name>" for a Material Design Icons glyph, "@<key>" for another entry, or an object:
///
///     "gold": "🪙",
///     "close": "mdi:close",
///     "energy": {"glyph": "mdi:flash", "color": "#FFE45C", "color2": "#FF9F1C"},
///     "shop": {"badge": "circle", "badgeColor": "#3FA7FF", "layers": [
///         "🛒", {"glyph": "text:2", "scale": 0.5, "offset": [0.3, -0.3]}]}
///
/// A glyph may also be "text:<letters>" or "shape:<circle|square|diamond|hexagon>". A layer has "glyph", "color" (which
/// dyes an emoji), "color2" (the foot of a gradient), "scale" (one number or two; a negative one flips), "offset" (in
/// icon sizes, y up), "rotate" (anticlockwise) and "outline" (a colour, or false). A "badge" is a shape behind the
/// layers, which shrink to fit on it. Emoji are single characters: no skin tones, flags or joined sequences.
namespace Engine::Icons {

/// Reads the tables, and throws AssetError for a mistake in them. The first lookup does it otherwise.
void Load();
/// An empty sprite for an unknown key.
Sprite Find(std::string_view key);
/// Find, but an unknown key is logged as an error.
Sprite Get(std::string_view key);
bool Has(std::string_view key);
/// As the tables spell them, in their order.
std::vector<std::string> Keys();

} // namespace Engine::Icons
