#pragma once

#include "foundation/services/Saturating.h"

#include <concepts>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace Quillmore::Numerics {

/// A number far beyond a double's range: a numerator of magnitude 1 to 10, times ten to a 64-bit exponent.
/// Comparisons tolerate a difference of EPSILON between numerators.
class BigDouble {
public:
    static constexpr double EPSILON = 1e-6f;
    /// Its exponent is lower than any other value's.
    static const BigDouble Zero;

    double numerator = 0;
    std::int64_t exponent = Saturating::Lowest;

    constexpr BigDouble() = default;
    /// Does not normalise; Create does.
    constexpr BigDouble(double numerator, std::int64_t exponent) : numerator(numerator), exponent(exponent) {}
    BigDouble(double value) : BigDouble(Create(value)) {}
    template <std::integral T>
    BigDouble(T value) : BigDouble(static_cast<double>(value))
    {
    }

    /// Normalises. A numerator within EPSILON of 0 gives Zero; so does an infinite one, with a logged error.
    static BigDouble Create(double numerator, std::int64_t exponent = 0);
    /// Reads what ToString writes, and a comma as a decimal point. Throws std::invalid_argument.
    static BigDouble Parse(std::string_view input);

    static BigDouble Abs(BigDouble value) { return value < Zero ? -value : value; }
    static BigDouble Max(BigDouble a, BigDouble b) { return b > a ? b : a; }
    static BigDouble Min(BigDouble a, BigDouble b) { return b < a ? b : a; }
    static BigDouble Pow(BigDouble value, double power);
    static double Log10(BigDouble value);
    static double Log(BigDouble value, BigDouble newBase) { return Log10(value) / Log10(newBase); }
    /// Values from 10,000 up count as whole. Round takes ties to even.
    static BigDouble Round(BigDouble value);
    static BigDouble Floor(BigDouble value);
    static BigDouble Ceiling(BigDouble value);

    /// These overflow to infinity, or saturate, without an error.
    double ToDoubleUnsafe() const;
    float ToFloatUnsafe() const { return static_cast<float>(ToDoubleUnsafe()); }
    int RoundToIntUnsafe() const;
    /// Throws std::overflow_error instead of giving infinity.
    float ToFloatOrThrow() const;
    /// "1234.5", or "1.5E+40".
    std::string ToString() const;
    /// 1, 0 or -1.
    int CompareTo(BigDouble other) const { return *this > other ? 1 : *this == other ? 0 : -1; }

    BigDouble operator-() const { return Create(-numerator, exponent); }
    friend BigDouble operator+(BigDouble a, BigDouble b);
    friend BigDouble operator-(BigDouble a, BigDouble b) { return a + -b; }
    friend BigDouble operator*(BigDouble a, BigDouble b);
    friend BigDouble operator/(BigDouble a, BigDouble b);
    friend bool operator==(BigDouble a, BigDouble b);
    friend bool operator>(BigDouble a, BigDouble b);
    friend bool operator>=(BigDouble a, BigDouble b) { return a == b || a > b; }
    friend bool operator<(BigDouble a, BigDouble b) { return b > a; }
    friend bool operator<=(BigDouble a, BigDouble b) { return b >= a; }
};

inline constexpr BigDouble BigDouble::Zero{};

} // namespace Quillmore::Numerics

template <>
struct std::hash<Quillmore::Numerics::BigDouble> {
    std::size_t operator()(Quillmore::Numerics::BigDouble value) const
    {
        return std::hash<double>()(value.numerator) ^ std::hash<std::int64_t>()(value.exponent) << 2;
    }
};
