#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A colour as displayed, with straight alpha; channels run from 0 to 1 and may exceed it for glow.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// From 0xRRGGBB.
    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1)
    {
        return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
    }
    /// From "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA"; nothing for any other text.
    static std::optional<Color> Parse(std::string_view text);
    /// Hue, saturation and value each in [0, 1].
    static Color FromHsv(float hue, float saturation, float value);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    /// Darker (below 1) or brighter, at the same alpha.
    constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
    /// "RRGGBB" and "RRGGBBAA".
    std::string ToHexRgb() const;
    std::string ToHexRgba() const;
    /// Four clamped bytes, red in the lowest, as vertex buffers and textures hold them.
    std::uint32_t Packed() const;

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
    bool operator==(const Color&) const = default;
};

namespace Colors {
inline constexpr Color White{1, 1, 1};
inline constexpr Color Black{0, 0, 0};
inline constexpr Color Clear{0, 0, 0, 0};
inline constexpr Color Gray{0.5f, 0.5f, 0.5f};
inline constexpr Color Red{1, 0, 0};
inline constexpr Color Green{0, 1, 0};
inline constexpr Color Blue{0, 0, 1};
inline constexpr Color Yellow{1, 0.92f, 0.016f};
inline constexpr Color Cyan{0, 1, 1};
inline constexpr Color Magenta{1, 0, 1};
} // namespace Colors

} // namespace Engine
