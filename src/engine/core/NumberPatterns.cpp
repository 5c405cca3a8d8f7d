#include "engine/core/Strings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Engine {

namespace {

/// How one section of a pattern draws a number.
struct Picture {
    std::string prefix;
    std::string suffix;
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
    if (const auto picture = ParseLetterPattern(section))
        return *picture;
    std::size_t first = section.find_first_of("0#");
    if (first == section.npos)
        return {.prefix = std::string(section), .hasDigits = false};
    if (first > 0 && section[first - 1] == '.')
        --first;
    const std::size_t end = section.find_last_of("0#") + 1;

    Picture picture{std::string(section.substr(0, first)), std::string(section.substr(end))};
    picture.percent = section.find('%') != section.npos;
    bool inFraction = false;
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
    int point = std::stoi(scientific.substr(e + 1)) + 1 + (picture.percent ? 2 : 0);
    // Zeros in front bring the point inside the digits, and leave room for a carry.
    const int padding = std::max(0, -point) + 1;
    std::string digits = std::string(padding, '0') + scientific[0] + scientific.substr(2, e - 2);
    point += padding;

    const std::size_t kept = point + picture.maxFraction;
    bool carry = kept < digits.size() && digits[kept] >= '5';
    digits.resize(kept, '0');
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
    std::string whole = PadLeft(digits.whole, picture.minWhole, '0');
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
    const std::vector<std::string> sections = Split(pattern, ';');
    const bool ownSign = value < 0 && sections.size() > 1;
    const Picture picture = ParseSection(sections[ownSign ? 1 : 0]);
    const Digits digits = Round(std::abs(value), significantDigits, picture);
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
    return Format(value, 7, pattern);
}

std::string FormatNumber(int value, std::string_view pattern)
{
    return FormatNumber(static_cast<double>(value), pattern);
}

} // namespace Engine
