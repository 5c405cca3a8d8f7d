#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

/// 64-bit arithmetic that stops at the ends of the range instead of overflowing.
namespace Quillmore::Numerics::Saturating {

inline constexpr std::int64_t Lowest = std::numeric_limits<std::int64_t>::min();
inline constexpr std::int64_t Highest = std::numeric_limits<std::int64_t>::max();

constexpr std::int64_t Add(std::int64_t a, std::int64_t b)
{
    std::int64_t sum = 0;
    return __builtin_add_overflow(a, b, &sum) ? (b < 0 ? Lowest : Highest) : sum;
}

constexpr std::int64_t Subtract(std::int64_t a, std::int64_t b)
{
    std::int64_t difference = 0;
    return __builtin_sub_overflow(a, b, &difference) ? (b > 0 ? Lowest : Highest) : difference;
}

/// Towards zero; 0 for NaN.
inline std::int64_t Truncate(double value)
{
    if (std::isnan(value))
        return 0;
    return value >= 0x1p63 ? Highest : value <= -0x1p63 ? Lowest : static_cast<std::int64_t>(value);
}

} // namespace Quillmore::Numerics::Saturating
