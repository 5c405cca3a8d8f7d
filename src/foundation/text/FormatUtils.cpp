/*
 * Turns numbers and durations into display text, and rounds numbers to pleasant values. The number
 * formats pass through WithSign, which settles zero, NaN, infinity and the sign, so the code
 * behind it handles positive finite values alone. From there Grouped splits a large value into a
 * mantissa and a suffix; Suffixed cuts or rounds that mantissa, while ThreeDigits rounds it. The
 * CircleNumber functions share RoundToStep and differ only in their step tables.
 */
#include "foundation/text/FormatUtils.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "foundation/services/BigString.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace Vardello::Utils::FormatUtils {

using namespace Engine;
using Quillmore::Numerics::RoundToDecimals;
namespace BigString = Quillmore::Numerics::BigString;

namespace {

/// Suffixes run to "qq"; from this power of ten on the exponent is written out.
constexpr int FirstExponentWithoutSuffix = 66;

template <class T>
T PowerOfTen(int exponent)
{
    return static_cast<T>(std::pow(10.0, exponent));
}

/// The number of whole digits, less one, of a finite value of at least 1.
template <class T>
int ExponentOf(T value)
{
    // The logarithm of a value just below a power of ten rounds up to it.
    const int exponent = static_cast<int>(std::log10(value));
    return value < PowerOfTen<T>(exponent) ? exponent - 1 : exponent;
}

/// A value of at least 1, as one to three whole digits and the suffix of their factor.
template <class T>
struct Grouped {
    explicit Grouped(T value)
    {
        const int exponent = ExponentOf(value);
        // 12345 has exponent 4 and group exponent 3, which leaves a mantissa of 12.345 with two
        // whole digits.
        const int groupExponent = exponent - exponent % 3;
        mantissa = value / PowerOfTen<T>(groupExponent);
        wholeDigits = exponent % 3 + 1;
        suffix = groupExponent < FirstExponentWithoutSuffix ? BigString::Suffix(groupExponent)
                                                            : BigString::GenerateCurrency(groupExponent);
    }

    T mantissa;
    int wholeDigits;
    std::string suffix;
};

/// Deals with zero, the sign and what is no finite number, so that a format only sees positive values.
template <class T, class FormatPositive>
std::string WithSign(T value, FormatPositive format)
{
    // Negative zero equals 0 too, so it shows no sign.
    if (value == 0)
        return "0";
    if (std::isnan(value))
        return "NaN";
    // Infinity must not reach the format, since its logarithm has no int value to serve as an
    // exponent.
    const std::string text = std::isinf(value) ? "∞" : format(std::abs(value));
    return value < 0 ? "-" + text : text;
}

// 2 gives "0.##". The count must not be negative, as it becomes a string length; Suffixed checks
// this first, and ThreeDigits passes 0 to 2.
std::string GetDecimalsFormat(int maxDecimals)
{
    return maxDecimals == 0 ? "0" : "0." + std::string(maxDecimals, '#');
}

template <class T>
std::string WithDecimals(T value, int maxDecimals)
{
    return FormatNumber(static_cast<T>(RoundToDecimals(value, maxDecimals)), GetDecimalsFormat(maxDecimals));
}

template <class T>
std::string Suffixed(T signedValue, int maxDecimals)
{
    return WithSign(signedValue, [maxDecimals](T value) {
        if (value < 1)
            return maxDecimals < 0 ? fmt::format("{:.2G}", value) : WithDecimals(value, maxDecimals);
        const Grouped<T> grouped(value);
        if (maxDecimals >= 0)
            return WithDecimals(grouped.mantissa, maxDecimals) + grouped.suffix;
        // Cuts the text instead of rounding: 1999 has the mantissa 1.999 and keeps four
        // characters, "1.99". With three whole digits only three are kept, so that 123456 gives
        // "123K" and not "123.K".
        return fmt::format("{}", grouped.mantissa).substr(0, grouped.wholeDigits == 3 ? 3 : 4) + grouped.suffix;
    });
}

// The decimals fill up what the whole digits leave of three: 12345 has two whole digits, so its
// mantissa 12.345 is shown with one decimal, "12.3K".
template <class T>
std::string ThreeDigits(T value)
{
    if (value < 1000)
        return FormatNumber(value, "0");
    const Grouped<T> grouped(value);
    return FormatNumber(grouped.mantissa, GetDecimalsFormat(3 - grouped.wholeDigits)) + grouped.suffix;
}

template <class T>
std::string Tiered(T signedValue)
{
    return WithSign(signedValue, [](T value) { return value < 1 ? fmt::format("{:.2G}", value) : ThreeDigits(value); });
}

/// By leading digit from 1 to 9: into how many steps the value's power of ten is divided.
using StepsByDigit = std::array<int, 9>;

// For 7777 and CircleNumberEasy the power is 1000 and the digit 7 chooses 5 steps, so a step is
// 200; 7777 / 200 is 38.885, which rounds to 39 and gives 7800.
template <class T>
T RoundToStep(T value, const StepsByDigit& steps)
{
    // The negated comparison also catches NaN. Values below 1, negative ones included, have no
    // leading digit to look up and are just rounded to whole numbers.
    if (!(value >= 1) || std::isinf(value))
        return static_cast<T>(RoundHalfEven(value));
    const T power = PowerOfTen<T>(ExponentOf(value));
    // The clamp keeps the index inside the table even if the division rounds to 10.
    const T step = power / steps[std::clamp(static_cast<int>(value / power), 1, 9) - 1];
    return step * static_cast<T>(RoundHalfEven(value / step));
}

bool IsSpaceOrPunctuation(char32_t character)
{
    constexpr std::u32string_view Listed = U" \t\n\v\f\r!\"#%&'()*,-./:;?@[\\]_{}\u0085\u00A0¡§«¶·»¿";
    constexpr std::pair<char32_t, char32_t> Ranges[] = {{0x2000, 0x200A}, {0x2010, 0x2029}, {0x202F, 0x2043},
                                                        {0x2045, 0x2051}, {0x2053, 0x205F}, {0x3000, 0x3003},
                                                        {0x3008, 0x3011}};
    return Listed.find(character) != Listed.npos || std::ranges::any_of(Ranges, [=](auto range) {
               return character >= range.first && character <= range.second;
           });
}

} // namespace

std::string Format(double value, int maxDecimals)
{
    // Only logs; the value is still formatted, with its exponent written out. The float overload
    // needs no such check, since a finite float stays far below this power.
    if (std::isfinite(value) && std::abs(value) >= PowerOfTen<double>(FirstExponentWithoutSuffix))
        Log::Error("{}", value);
    return Suffixed(value, maxDecimals);
}

std::string Format(float value, int maxDecimals)
{
    return Suffixed(value, maxDecimals);
}

std::string Format(double value, bool /*withNestedBuffer*/)
{
    return Tiered(value);
}

std::string Format(float value, bool /*withNestedBuffer*/)
{
    return Tiered(value);
}

std::string NiceNumber(float signedValue)
{
    return WithSign(signedValue,
                    [](float value) { return value < 1 ? fmt::format("{:.1G}", value) : ThreeDigits(value); });
}

int RoundToIntUnsafe(double value)
{
    // Narrowing first can change the whole number: 16777217 has no float of its own and becomes
    // 16777216.
    return RoundToInt(RoundToFloatUnsafe(value));
}

float RoundToFloatUnsafe(double value)
{
    return static_cast<float>(value);
}

float ConvertWithPrecision(double value, int maxSignificantDigits)
{
    if (std::isinf(value))
        return std::numeric_limits<float>::infinity();
    if (value == 0 || std::isnan(value))
        return static_cast<float>(value);
    const int exponent = static_cast<int>(std::log10(std::abs(value)));
    // 123.456789 has exponent 2, so 7 digits leave 4 decimals: 123.4568. For 123456789 the count
    // would be -2, and the max keeps it at 0 so that whole digits survive.
    return static_cast<float>(RoundToDecimals(value, std::max(0, maxSignificantDigits - 1 - exponent)));
}

float MakeItCute(float value)
{
    // The remainder takes the sign of the value, so 47 gives 40 and -47 gives -40.
    return static_cast<float>(RoundHalfEven(value - std::fmod(value, 10.f)));
}

double MakeItCute(double value)
{
    // 7 becomes 7.7, rounds to 8 and gives 4. Negative values take this branch as well.
    if (value < 10)
        return std::round(value * 1.1) * 0.5;
    // 123 / 5 is 24.6, which rounds to 25 and gives 125; from 1000 on the value stays as it is.
    return value < 1000 ? RoundHalfEven(value / 5) * 5 : value;
}

template <std::floating_point T>
T CircleNumberEasy(T value)
{
    return RoundToStep(value, {20, 10, 10, 10, 5, 5, 5, 5, 5});
}

template <std::floating_point T>
T CircleNumber(T value)
{
    return RoundToStep(value, {10, 10, 2, 2, 2, 1, 1, 1, 1});
}

template <std::floating_point T>
T CircleNumberStrong(T value)
{
    return RoundToStep(value, {5, 2, 2, 2, 1, 1, 1, 1, 1});
}

// The template bodies are visible only here, so callers can link just these float and double
// versions.
template float CircleNumberEasy(float);
template double CircleNumberEasy(double);
template float CircleNumber(float);
template double CircleNumber(double);
template float CircleNumberStrong(float);
template double CircleNumberStrong(double);

std::int64_t TotalSeconds(GameTime::DateTime dateTime, std::int64_t seconds, std::int64_t days)
{
    return dateTime.time_since_epoch() / std::chrono::seconds(1) + seconds + days * 86400;
}

double TotalMilliseconds(GameTime::DateTime dateTime)
{
    return static_cast<double>(dateTime.time_since_epoch() / std::chrono::milliseconds(1));
}

std::string TimeString(std::int64_t seconds, std::string_view gap)
{
    // The largest unit that is not 0 chooses the form. Days keep their hours even at 0, so 86400
    // is "1d 0h", while a full hour drops its minutes. Smaller units are cut off, not rounded.
    const TimeSpan span = TimeSpan::FromSeconds(static_cast<double>(seconds));
    if (span.Days() != 0)
        return fmt::format("{}{}d {}{}h", span.Days(), gap, span.Hours(), gap);
    if (span.Hours() != 0)
        return span.Minutes() <= 0 ? fmt::format("{}{}h", span.Hours(), gap)
                                   : fmt::format("{}{}h {}{}m", span.Hours(), gap, span.Minutes(), gap);
    return span.Minutes() != 0 ? fmt::format("{}{}m {}{}s", span.Minutes(), gap, span.Seconds(), gap)
                               : fmt::format("{}{}s", span.Seconds(), gap);
}

std::string TimeString(double seconds, std::string_view gap)
{
    return fmt::format("{}{}s", CeilToInt(seconds), gap);
}

std::string TimeStringS(std::int64_t seconds)
{
    // The remainder keeps the sign: -90061 leaves -3661, shown as "-01:01:01". Taking it before
    // the negation also keeps the lowest 64-bit value from overflowing.
    const std::int64_t withinDay = seconds % 86400;
    if (withinDay < 0)
        return "-" + TimeStringS(-withinDay);
    const std::string minutesAndSeconds = fmt::format("{:02}:{:02}", withinDay / 60 % 60, withinDay % 60);
    return withinDay < 3600 ? minutesAndSeconds : fmt::format("{:02}:{}", withinDay / 3600, minutesAndSeconds);
}

std::string Wrap(const char* text)
{
    return text ? text : "";
}

std::string Obfuscate(std::string_view text)
{
    std::string masked;
    for (std::size_t offset = 0; offset < text.size();) {
        // Decoding moves the offset on, so a character of several bytes becomes a single '?'.
        const char32_t character = DecodeUtf8(text, offset);
        AppendUtf8(masked, IsSpaceOrPunctuation(character) ? character : U'?');
    }
    return masked;
}

} // namespace Vardello::Utils::FormatUtils

namespace Vardello::Utils::TimeUtils {

std::string FormatSeconds(int totalSeconds)
{
    return FormatUtils::TimeStringS(totalSeconds);
}

} // namespace Vardello::Utils::TimeUtils
