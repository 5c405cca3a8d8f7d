/*
 * Formats numbers by working on their decimal digits as text. Format settles non-finite values,
 * then tries the general form, and otherwise splits the pattern at semicolons into sections for
 * positive, negative and zero values. ParseSection turns the chosen section into a Picture, Round
 * cuts the digits to fit it, and Draw joins them with the literal text. The helpers see magnitudes
 * only; the minus sign is added in Format alone.
 */
#include "engine/core/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Engine {

namespace {

/// How one section of a pattern draws a number.
struct Picture {
    // Literal text around the digits; a section without digit places keeps its whole text here.
    std::string prefix;
    std::string suffix;
    // Shorter whole parts are filled with zeros; at 0, a half draws as .5 with no leading zero.
    int minWhole = 0;
    int minFraction = 0;
    int maxFraction = 0;
    bool grouped = false;
    bool percent = false;
    bool hasDigits = true;
};

/// The digits of a magnitude on either side of the point, without leading or trailing zeros.
struct Digits {
    std::string whole;
    std::string fraction;

    bool IsZero() const { return whole.empty() && fraction.empty(); }
};

/// A magnitude as significant digits, without trailing zeros, and the power of ten just above the first of them.
struct Significant {
    std::string digits;
    // 123.4 has the digits 1234 and scale 3; 0.05 has the digit 5 and scale -1.
    int scale = 0;
};

Significant FromScientific(std::string_view text)
{
    const std::size_t e = text.find('e');
    std::string digits;
    for (const char c : text.substr(0, e))
        if (c != '.')
            digits += c;
    // For zero nothing is found, npos + 1 wraps to 0 and the digits end up empty, which General
    // relies on.
    digits.erase(digits.find_last_not_of('0') + 1);
    return {digits, std::stoi(std::string(text.substr(e + 1))) + 1};
}

/// The fewest digits that read back as the same value, as a float when single.
Significant Shortest(double magnitude, bool single)
{
    char text[64];
    // Narrowing to float first gives 0.1f as 1e-01 instead of the longer digits of its double.
    const auto written =
        single ? std::to_chars(text, std::end(text), static_cast<float>(magnitude), std::chars_format::scientific)
               : std::to_chars(text, std::end(text), magnitude, std::chars_format::scientific);
    return FromScientific(std::string_view(text, written.ptr));
}

/// So many significant digits, the last rounded half away from zero as the value's own digits write it.
Significant Rounded(double magnitude, int ownDigits, int count)
{
    Significant value = FromScientific(fmt::format("{:.{}e}", magnitude, ownDigits - 1));
    if (std::ssize(value.digits) <= count)
        return value;
    // The count must be at least 1. Rounding 9.96 to two digits turns 99 into 00, puts a 1 in
    // front and raises the scale from 1 to 2, giving 10.
    const bool carry = value.digits[count] >= '5';
    value.digits.resize(count);
    if (carry) {
        auto digit = value.digits.rbegin();
        for (; digit != value.digits.rend() && *digit == '9'; ++digit)
            *digit = '0';
        if (digit == value.digits.rend()) {
            value.digits.insert(0, "1");
            ++value.scale;
        } else
            ++*digit;
    }
    value.digits.erase(value.digits.find_last_not_of('0') + 1);
    return value;
}

/// The general form: fixed point while the scale stays within the limit, else "d.dddE+xx".
std::string General(const Significant& value, int limit)
{
    if (value.digits.empty())
        return "0";
    // 0.0001 has scale -3 and stays in fixed point; 0.00001 has scale -4 and becomes 1E-05.
    if (value.scale > limit || value.scale < -3) {
        const int exponent = value.scale - 1;
        const std::string rest = value.digits.substr(1);
        return value.digits.substr(0, 1) + (rest.empty() ? "" : "." + rest) +
               fmt::format("E{}{:02}", exponent < 0 ? '-' : '+', std::abs(exponent));
    }
    if (value.scale <= 0)
        return "0." + std::string(-value.scale, '0') + value.digits;
    // Digits that stop short of the point are filled with zeros: 12 at scale 4 is 1200.
    const std::string whole =
        PadRight(value.digits.substr(0, std::min<std::size_t>(value.scale, value.digits.size())), value.scale, '0');
    const std::string fraction =
        value.digits.size() > static_cast<std::size_t>(value.scale) ? value.digits.substr(value.scale) : std::string();
    return whole + (fraction.empty() ? "" : "." + fraction);
}

/// "G" alone (or "R", or no pattern) is the shortest text that reads back as the same value; "G3" keeps three
/// significant digits.
std::optional<std::string> FormatGeneral(double magnitude, int ownDigits, std::string_view pattern)
{
    if (pattern.empty())
        pattern = "G";
    if (ToUpper(pattern.substr(0, 1)) != "G" && !EqualsIgnoreCase(pattern, "R"))
        return std::nullopt;
    const auto count = pattern.size() > 1 ? ParseInteger(pattern.substr(1)) : std::optional<long long>(0);
    if (!count || *count < 0 || *count > 99)
        return std::nullopt;
    // An ownDigits below 15 marks a value that came from a float.
    if (*count == 0)
        return General(Shortest(magnitude, ownDigits < 15), ownDigits);
    const int digits = static_cast<int>(*count);
    // Rounding stops at the digits the type holds, but the requested count still sets the
    // fixed-point limit: G20 writes the double 1e17 out in full.
    return General(Rounded(magnitude, ownDigits, std::min(digits, ownDigits)), digits);
}

// Reads a letter in either case with an optional count, such as N0 or P1. An empty result sends
// ParseSection on to the placeholders.
std::optional<Picture> ParseLetterPattern(std::string_view pattern)
{
    const auto count = pattern.size() > 1 ? ParseInteger(pattern.substr(1)) : std::nullopt;
    if (pattern.empty() || (pattern.size() > 1 && count.value_or(-1) < 0))
        return std::nullopt;
    const char letter = ToUpper(pattern).front();
    if (letter == 'D')
        return Picture{.minWhole = std::max(1, static_cast<int>(count.value_or(1)))};
    if (letter != 'F' && letter != 'N' && letter != 'P')
        return std::nullopt;
    const auto decimals = static_cast<int>(count.value_or(2));
    return Picture{.suffix = letter == 'P' ? "%" : "",
                   .minWhole = 1,
                   .minFraction = decimals,
                   .maxFraction = decimals,
                   .grouped = letter != 'F',
                   .percent = letter == 'P'};
}

Picture ParseSection(std::string_view section)
{
    // Tried for each section separately, so F1;0 draws its first section by letter and its second
    // by placeholder.
    if (const auto picture = ParseLetterPattern(section))
        return *picture;
    std::size_t first = section.find_first_of("0#");
    if (first == section.npos)
        return {.prefix = std::string(section), .hasDigits = false};
    // A point right before the first placeholder belongs to the number; left in the prefix, .00
    // would have no fraction.
    if (first > 0 && section[first - 1] == '.')
        --first;
    const std::size_t end = section.find_last_of("0#") + 1;

    Picture picture{std::string(section.substr(0, first)), std::string(section.substr(end))};
    picture.percent = section.find('%') != section.npos;
    bool inFraction = false;
    // #,##0.0# gives grouping, one whole digit at least and one to two decimals. Once a 0 is seen,
    // later whole places count as required too, and a 0 in the fraction requires every place
    // before it.
    for (const char c : section.substr(first, end - first)) {
        if (c == '.')
            inFraction = true;
        else if (c == ',')
            picture.grouped = true;
        else if (!inFraction)
            picture.minWhole += c == '0' || picture.minWhole > 0;
        else if (++picture.maxFraction; c == '0')
            picture.minFraction = picture.maxFraction;
    }
    return picture;
}

/// Rounds the decimal digits rather than the binary value, so that a tie as written is a tie.
Digits Round(double magnitude, int significantDigits, const Picture& picture)
{
    const std::string scientific = fmt::format("{:.{}e}", magnitude, significantDigits - 1);
    const std::size_t e = scientific.find('e');
    // The index of the point within the digits; a percentage moves it two places right, so 0.125
    // draws as 12.5.
    int point = std::stoi(scientific.substr(e + 1)) + 1 + (picture.percent ? 2 : 0);
    // Zeros in front bring the point inside the digits, and leave room for a carry.
    const int padding = std::max(0, -point) + 1;
    // Skips the point at index 1, so at least two significant digits must have been asked for.
    std::string digits = std::string(padding, '0') + scientific[0] + scientific.substr(2, e - 2);
    point += padding;

    const std::size_t kept = point + picture.maxFraction;
    // With two decimals 1.005 becomes 01005 and so on, with the point at 2 and four digits kept;
    // the 5 after them carries, giving 1.01.
    bool carry = kept < digits.size() && digits[kept] >= '5';
    digits.resize(kept, '0');
    // Ends at the latest on the zero in front, which takes the carry: 9.99 to one decimal goes
    // from 099 to 100.
    for (auto digit = digits.rbegin(); carry; ++digit) {
        carry = *digit == '9';
        *digit = carry ? '0' : static_cast<char>(*digit + 1);
    }

    Digits rounded{digits.substr(0, point), digits.substr(point)};
    rounded.whole.erase(0, rounded.whole.find_first_not_of('0'));
    rounded.fraction.erase(rounded.fraction.find_last_not_of('0') + 1);
    return rounded;
}

std::string Draw(const Digits& digits, const Picture& picture)
{
    if (!picture.hasDigits)
        return picture.prefix;
    // Padding comes before grouping, so filled zeros are grouped as well: 12 in four places is
    // 0,012.
    std::string whole = PadLeft(digits.whole, picture.minWhole, '0');
    // Going from the right keeps the remaining positions valid after each insertion: 1234567 gets
    // commas at 4, then at 1.
    if (picture.grouped)
        for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3)
            whole.insert(at, ",");
    const std::string fraction = PadRight(digits.fraction, picture.minFraction, '0');
    return picture.prefix + whole + (fraction.empty() ? "" : ".") + fraction + picture.suffix;
}

std::string Format(double value, int significantDigits, std::string_view pattern)
{
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : value > 0 ? "Infinity" : "-Infinity";
    if (const auto general = FormatGeneral(std::abs(value), significantDigits, pattern))
        return (value < 0 && *general != "0" ? "-" : "") + *general;
    const std::vector<std::string> sections = Split(pattern, ';');
    // A section for negatives brings its own sign: -1.5 in 0.0;(0.0) draws as (1.5).
    const bool ownSign = value < 0 && sections.size() > 1;
    const Picture picture = ParseSection(sections[ownSign ? 1 : 0]);
    const Digits digits = Round(std::abs(value), significantDigits, picture);
    // Decided after rounding, so -0.001 in 0.00 draws as 0.00 without a minus. Without a third
    // section, zero takes the first, even when the value was negative.
    if (digits.IsZero())
        return Draw(digits, ParseSection(sections[sections.size() > 2 ? 2 : 0]));
    return (value < 0 && !ownSign ? "-" : "") + Draw(digits, picture);
}

} // namespace

std::string FormatNumber(double value, std::string_view pattern)
{
    return Format(value, 15, pattern);
}

std::string FormatNumber(float value, std::string_view pattern)
{
    // Seven digits hide the noise of widening to double, and tell FormatGeneral to find the
    // shortest text as a float.
    return Format(value, 7, pattern);
}

std::string FormatNumber(int value, std::string_view pattern)
{
    // An int has at most ten digits, so fifteen significant ones hold it exactly.
    return FormatNumber(static_cast<double>(value), pattern);
}

} // namespace Engine
