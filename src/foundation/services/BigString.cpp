/*
 * Shortens a BigDouble to about three digits. Exponents below 3 print as a plain number; larger
 * ones are scaled to one to three whole digits, and Suffix supplies the letters or falls back to
 * GenerateCurrency.
 */
#include "foundation/services/BigString.h"

#include "engine/core/Math.h"

#include <fmt/core.h>

#include <array>

namespace Quillmore::Numerics {

double RoundToDecimals(double value, int decimals)
{
    const double scale = std::pow(10, decimals);
    // A product that overflows, or NaN, leaves the value unrounded.
    return std::isfinite(value * scale) ? Engine::RoundHalfEven(value * scale) / scale : value;
}

namespace BigString {

std::string ToString(BigDouble value)
{
    if (value.exponent < 3) {
        const int decimals = value.exponent > 0 ? 2 - static_cast<int>(value.exponent) : 2;
        const double rounded = RoundToDecimals(value.ToDoubleUnsafe(), decimals);
        return rounded == 0 ? "0" : fmt::format("{}", rounded);
    }
    // 1.5e4 has extraDigits 1, so it becomes 15.0 with one decimal and Suffix(3): "15.0K".
    const int extraDigits = static_cast<int>(value.exponent % 3);
    const int decimals = 2 - extraDigits;
    const double digits = RoundToDecimals(value.numerator * MultiplierExponents[extraDigits], decimals);
    return fmt::format("{:.{}f}{}", digits, decimals, Suffix(value.exponent - extraDigits));
}

std::string Suffix(std::int64_t exponent)
{
    constexpr std::array Named = {"", "K", "M", "B", "T"};
    if (exponent < 0 || exponent >= MaxExponent)
        return GenerateCurrency(exponent);
    const auto group = static_cast<std::size_t>(exponent / 3);
    // Exponent 15 is group 5, "aa"; 90 is group 30, "zz", the last below MaxExponent.
    return group < Named.size() ? Named[group] : std::string(2, static_cast<char>('a' + group - Named.size()));
}

std::string GenerateCurrency(std::int64_t exponent)
{
    return fmt::format("e{}", exponent);
}

} // namespace BigString

} // namespace Quillmore::Numerics
