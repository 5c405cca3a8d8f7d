/*
 * Looks a colour up in a style asset and writes it, as hex with alpha, into a rich text tag.
 */
#include "foundation/text/StyleColorExtensions.h"

#include <fmt/core.h>

namespace Vardello::Utils::StyleColorExtensions {

std::string WrapColor(const ColorStyleAsset* asset, std::string_view key, std::string_view text)
{
    const std::optional<Engine::Color> color = asset ? asset->Find(key) : std::nullopt;
    return color ? fmt::format("<color=#{}>{}</color>", color->ToHexRgba(), text) : std::string(text);
}

} // namespace Vardello::Utils::StyleColorExtensions
