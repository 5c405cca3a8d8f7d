#pragma once

#include "foundation/text/FormatUtils.h"

#include <array>
#include <string_view>

namespace Content::Scripts::Extensions {

/// The older generation's number operations: the live game's, with durations written with a blank between each
/// number and its unit ("1 h 1 m").
namespace MathExtension {

/// The live game's number operations, which the older one shares.
using Vardello::FormatUtils::CircleNumber;
using Vardello::FormatUtils::CircleNumberEasy;
using Vardello::FormatUtils::CircleNumberStrong;
using Vardello::FormatUtils::ConvertWithPrecision;
using Vardello::FormatUtils::Format;
using Vardello::FormatUtils::MakeItCute;
using Vardello::FormatUtils::NiceNumber;
using Vardello::FormatUtils::RoundToFloatUnsafe;
using Vardello::FormatUtils::RoundToIntUnsafe;
using Vardello::FormatUtils::TotalSeconds;
using Vardello::FormatUtils::Wrap;

/// The suffix of each power of 1000, "" for 1 up to "qq" for 10^63: the names that the number texts above append.
inline constexpr std::array<std::string_view, 22> digits{"",   "K",  "M",  "B",  "T",  "aa", "bb", "cc",
                                                         "dd", "ee", "ff", "gg", "hh", "ii", "jj", "kk",
                                                         "ll", "mm", "nn", "oo", "pp", "qq"};

/// Whole milliseconds since the start of 1970; the flags change nothing.
inline double TotalMilliseconds(Quillmore::Numerics::GameTime::DateTime dateTime, bool /*withCheat*/ = false,
                                bool /*withEventRewind*/ = false)
{
    return Vardello::FormatUtils::TotalMilliseconds(dateTime);
}
/// "1 d 1 h", "1 h", "1 h 1 m", "1 m 0 s", "59 s".
inline std::string TimeString(std::int64_t seconds)
{
    return Vardello::FormatUtils::TimeString(seconds, " ");
}
/// Whole seconds, rounded up: "3 s".
inline std::string TimeString(double seconds)
{
    return Vardello::FormatUtils::TimeString(seconds, " ");
}
/// A clock text, "00:59" or "01:01:01"; days are dropped.
inline std::string TimeStringS(std::int64_t seconds)
{
    return Vardello::FormatUtils::TimeStringS(seconds);
}

} // namespace MathExtension

} // namespace Content::Scripts::Extensions
