/*
 * Reads colours from hex text and HSV, and writes them as hex text and packed bytes. Both hex
 * writers and Packed send every channel through ToByte, so they clamp and round alike, and glow
 * above 1 is lost there.
 */
#include "engine/core/Color.h"

#include "engine/core/Math.h"

#include <fmt/format.h>

#include <array>
#include <charconv>
#include <cmath>

namespace Engine {

namespace {

std::uint32_t ToByte(float channel)
{
    return channel > 0 ? static_cast<std::uint32_t>(Clamp01(channel) * 255 + 0.5f) : 0;
}

} // namespace

std::optional<Color> Color::Parse(std::string_view text)
{
    if (!text.starts_with('#'))
        return std::nullopt;
    text.remove_prefix(1);
    // "#F80" has one digit a channel; "#12345" counts as two a channel and is refused, five being
    // neither 6 nor 8.
    const std::size_t width = text.size() > 4 ? 2 : 1;
    if (text.size() != 3 * width && text.size() != 4 * width)
        return std::nullopt;

    std::array<float, 4> channels{1, 1, 1, 1};
    for (std::size_t i = 0; i * width < text.size(); ++i) {
        const char* digits = text.data() + i * width;
        unsigned value = 0;
        if (std::from_chars(digits, digits + width, value, 16).ptr != digits + width)
            return std::nullopt;
        channels[i] = static_cast<float>(value) / (width == 1 ? 15.f : 255.f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color Color::FromHsv(float hue, float saturation, float value)
{
    const auto channel = [&](float offset) {
        // For hue 0 the offsets 0, 4 and 2 give 1, 0 and 0: red.
        const float pure = Clamp01(std::abs(Repeat(hue * 6 + offset, 6) - 3) - 1);
        return value * Lerp(1.f, pure, saturation);
    };
    return {channel(0), channel(4), channel(2)};
}

std::string Color::ToHexRgb() const
{
    return fmt::format("{:02X}{:02X}{:02X}", ToByte(r), ToByte(g), ToByte(b));
}

std::string Color::ToHexRgba() const
{
    return fmt::format("{}{:02X}", ToHexRgb(), ToByte(a));
}

std::uint32_t Color::Packed() const
{
    return ToByte(r) | ToByte(g) << 8 | ToByte(b) << 16 | ToByte(a) << 24;
}

} // namespace Engine
