#pragma once

#include "foundation/services/BigDouble.h"

#include <string>

namespace Quillmore::Numerics {

/// Rounds to so many decimals, ties to even.
double RoundToDecimals(double value, int decimals);

/// The short text of a big number.
namespace BigString {

/// The first power of ten that has no suffix of letters.
inline constexpr std::int64_t MaxExponent = 93;
/// What the numerator is multiplied by for an exponent of 0, 1 or 2 above a multiple of 3.
inline constexpr double MultiplierExponents[] = {1, 10, 100};

/// Three digits and a thousands suffix: "4.57", "1.50K", "150K", "1.50e93".
std::string ToString(BigDouble value);
/// The suffix of a power of ten that is a multiple of 3: none, K, M, B, T, aa to zz, then GenerateCurrency.
std::string Suffix(std::int64_t exponent);
/// "e" and the exponent.
std::string GenerateCurrency(std::int64_t exponent);

} // namespace BigString

} // namespace Quillmore::Numerics
