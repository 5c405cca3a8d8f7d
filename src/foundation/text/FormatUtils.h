#pragma once

#include "foundation/services/GameTime.h"

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>

/// How every number and duration is shown.
namespace Vardello::Utils::FormatUtils {

/// A number with a thousands suffix (K, M, B, T, aa, bb...). By default it is cut, never rounded, to three digits: 1999
/// is "1.99K". With maxDecimals it is rounded to so many, ties to even.
std::string Format(double value, int maxDecimals = -1);
std::string Format(float value, int maxDecimals = -1);
template <std::integral T>
std::string Format(T value, int maxDecimals = -1)
{
    return Format(static_cast<double>(value), maxDecimals);
}
/// The tiered form, whatever the flag: whole from 1 to 1000, and above that rounded to three digits, so 1999 is "2K".
std::string Format(double value, bool withNestedBuffer);
std::string Format(float value, bool withNestedBuffer);
/// Three significant digits with a suffix; one digit below 1.
std::string NiceNumber(float value);

/// Narrows to a float, then rounds ties to even.
int RoundToIntUnsafe(double value);
float RoundToFloatUnsafe(double value);
/// Rounds to so many significant digits, though never into the whole part, and narrows.
float ConvertWithPrecision(double value, int maxSignificantDigits = 7);
/// Towards zero to a multiple of 10.
float MakeItCute(float value);
/// Below 10, about half the value in steps of 0.5; below 1000, the nearest multiple of 5.
double MakeItCute(double value);
/// Round to a step that the leading digit chooses, from fine to coarse: 7777 gives 7800, 8000 and 8000.
template <std::floating_point T>
T CircleNumberEasy(T value);
template <std::floating_point T>
T CircleNumber(T value);
template <std::floating_point T>
T CircleNumberStrong(T value);

/// Whole seconds since the start of 1970, plus the given seconds and days.
std::int64_t TotalSeconds(GameTime::DateTime dateTime, std::int64_t seconds = 0, std::int64_t days = 0);
/// Whole milliseconds since the start of 1970.
double TotalMilliseconds(GameTime::DateTime dateTime);

/// The two largest units of a number of seconds: "1d 1h", "1h", "1h 1m", "1m 0s", "59s". The gap goes between each
/// number and its unit: the older screens write "1 h 1 m".
std::string TimeString(std::int64_t seconds, std::string_view gap = {});
inline std::string TimeString(int seconds, std::string_view gap = {})
{
    return TimeString(std::int64_t{seconds}, gap);
}
/// Seconds alone, rounded up: 2.1 is "3s".
std::string TimeString(double seconds, std::string_view gap = {});
/// A clock text, "00:05" or "01:01:01"; whole days are dropped.
std::string TimeStringS(std::int64_t seconds);

/// A text to append to; empty for null.
std::string Wrap(const char* text);
/// Turns every character but white space and punctuation into '?'.
std::string Obfuscate(std::string_view text);

} // namespace Vardello::Utils::FormatUtils

namespace Vardello::Utils::TimeUtils {

/// The clock text of FormatUtils::TimeStringS.
std::string FormatSeconds(int totalSeconds);

} // namespace Vardello::Utils::TimeUtils

namespace Vardello {
namespace FormatUtils = Utils::FormatUtils;
namespace TimeUtils = Utils::TimeUtils;
} // namespace Vardello
