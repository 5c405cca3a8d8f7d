/*
 * Does decimal arithmetic with the numerator and the power of ten kept apart, so that it works on
 * sizes that no double can hold. The operators compute on the raw parts and hand the result to
 * Create, which brings the numerator back into range and settles zero and infinity. Comparison and
 * addition rely on that form: they look at the exponents first, where Zero ranks lowest.
 */
#include "foundation/services/BigDouble.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"

#include <cmath>
#include <stdexcept>

namespace Quillmore::Numerics {

namespace {

/// The digits that a double holds for certain, so that normalising leaves no noise in a text.
std::string GeneralText(double value)
{
    return fmt::format("{:.15G}", value);
}

/// The text of a number, without the blanks and the plus sign that may surround it.
std::string_view Bare(std::string_view text)
{
    text = Engine::Trim(text);
    return text.starts_with('+') ? text.substr(1) : text;
}

template <class Rounding>
BigDouble Whole(BigDouble value, Rounding round)
{
    // The float drops noise before the rounding, so 2.9999999999 floors to 3. From exponent 4 up
    // nothing is rounded: 12345.6 comes back unchanged.
    return value.exponent > 3 ? value : BigDouble::Create(round(value.ToFloatUnsafe()));
}

} // namespace

BigDouble BigDouble::Create(double numerator, std::int64_t exponent)
{
    // This exit and the next must precede the loops, which would never end for zero or infinity.
    // The exponent is not consulted: Create(1e-7, 100) is Zero.
    if (std::abs(numerator) <= EPSILON)
        return Zero;
    if (std::isinf(numerator)) {
        Engine::Log::Error("Trying to create BigDouble from Infinity");
        return Zero;
    }
    if (std::abs(numerator) >= 1 && std::abs(numerator) < 10)
        return {numerator, exponent};

    int shift = 0;
    for (; std::abs(numerator) < 1; --shift)
        numerator *= 10;
    // The limit lies just under ten, so that a product which rounding leaves a little short of it
    // still carries over to 1. 1234.5 takes three steps to 1.2345.
    for (; std::abs(numerator) > 9.999999; ++shift)
        numerator *= 0.1;
    return {numerator, Saturating::Add(exponent, shift)};
}

BigDouble BigDouble::Parse(std::string_view input)
{
    const std::string text = Engine::ReplaceAll(input, ",", ".");
    const std::size_t mark = text.find('E', 1);
    // Bare returns a view into the temporary substring, so the parsing has to happen within the
    // same statement.
    const auto numerator = Engine::ParseDouble(Bare(text.substr(0, mark)));
    const auto exponent = mark == text.npos ? 0 : Engine::ParseInteger(Bare(text.substr(mark + 1)));
    if (!numerator || !exponent)
        throw std::invalid_argument(fmt::format("'{}' is not a number", input));
    return Create(*numerator, *exponent);
}

BigDouble BigDouble::Pow(BigDouble value, double power)
{
    // Halving the power would never end for these two.
    if (value.numerator == 0 || !std::isfinite(power))
        return Create(std::pow(value.ToDoubleUnsafe(), power));

    double wholeExponent = 0;
    // Only the whole part of exponent times power can become an exponent; the rest goes into the
    // numerator. 4000^0.5 gives 1.5, so 2 * 10^0.5 = 6.32 with exponent 1, or 63.2.
    const double fraction = std::modf(static_cast<double>(value.exponent) * power, &wholeExponent);
    const double numerator = std::pow(value.numerator, power) * std::pow(10, fraction);
    // Too large for a double, or so small that Create would take it for zero.
    if (std::isinf(numerator) || std::abs(numerator) <= EPSILON) {
        if (std::abs(power) <= 1)
            return Create(numerator);
        // A halved power may be fractional, which makes NaN of a negative base; hence Abs, with
        // the sign put back afterwards. 9^1000 is halved down to 9^250, which fits a double, and
        // then squared twice.
        const BigDouble root = Pow(Abs(value), power / 2);
        return std::signbit(numerator) ? -(root * root) : root * root;
    }
    return Create(numerator, Saturating::Truncate(wholeExponent));
}

double BigDouble::Log10(BigDouble value)
{
    // Zero gives minus infinity, and a negative value NaN.
    return std::log10(value.numerator) + static_cast<double>(value.exponent);
}

BigDouble BigDouble::Round(BigDouble value)
{
    return Whole(value, Engine::RoundHalfEven);
}

BigDouble BigDouble::Floor(BigDouble value)
{
    return Whole(value, [](double number) { return std::floor(number); });
}

BigDouble BigDouble::Ceiling(BigDouble value)
{
    return Whole(value, [](double number) { return std::ceil(number); });
}

double BigDouble::ToDoubleUnsafe() const
{
    // For Zero the power underflows to 0, so the product is 0; a high exponent there would make it
    // 0 times infinity, which is NaN.
    return numerator * std::pow(10, static_cast<double>(exponent));
}

int BigDouble::RoundToIntUnsafe() const
{
    return Engine::RoundToInt(ToFloatUnsafe());
}

float BigDouble::ToFloatOrThrow() const
{
    const float value = ToFloatUnsafe();
    if (std::isinf(value))
        throw std::overflow_error("Failed to covert BigDouble to float");
    return value;
}

std::string BigDouble::ToString() const
{
    if (*this == Zero)
        return "0";
    // Within these bounds the G format still switches to an exponent from 1E+15 up, with the same
    // E that Parse splits at.
    if (exponent >= -29 && exponent <= 29)
        return GeneralText(ToDoubleUnsafe());
    return fmt::format("{}E{:+}", GeneralText(numerator), exponent);
}

BigDouble operator+(BigDouble a, BigDouble b)
{
    const auto [big, small] = b.exponent > a.exponent ? std::pair(b, a) : std::pair(a, b);
    if (small == BigDouble::Zero)
        return big;
    // The smaller number is scaled to the bigger one's exponent: 1.5E+3 plus 2E+1 is 1.5 + 2 *
    // 10^-2 = 1.52, still with exponent 3.
    const auto shift = static_cast<double>(Saturating::Subtract(small.exponent, big.exponent));
    return BigDouble::Create(big.numerator + small.numerator * std::pow(10, shift), big.exponent);
}

BigDouble operator*(BigDouble a, BigDouble b)
{
    return BigDouble::Create(a.numerator * b.numerator, Saturating::Add(a.exponent, b.exponent));
}

BigDouble operator/(BigDouble a, BigDouble b)
{
    // Dividing a nonzero value by Zero makes the numerator infinite, so Create logs an error and
    // gives Zero.
    return BigDouble::Create(a.numerator / b.numerator, Saturating::Subtract(a.exponent, b.exponent));
}

bool operator==(BigDouble a, BigDouble b)
{
    return a.exponent == b.exponent && std::abs(a.numerator - b.numerator) < BigDouble::EPSILON;
}

bool operator>(BigDouble a, BigDouble b)
{
    // With different exponents the signs decide: the higher exponent wins if its number is
    // positive and loses if it is negative. So 5 > Zero and Zero > -5 need no case of their own.
    if (a.exponent != b.exponent)
        return a.exponent > b.exponent ? a.numerator > 0 : b.numerator < 0;
    // Numbers that count as equal must not also be greater, hence the first test.
    return a != b && a.numerator > b.numerator;
}

} // namespace Quillmore::Numerics
