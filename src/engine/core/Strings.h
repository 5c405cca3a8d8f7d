#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

/// Formats a number by a pattern, rounding ties away from zero. A pattern is a letter with a digit count ("F1", "N0"
/// with thousands commas, "D2", "P0" for percent, "G3" for three significant digits, which turns to "1.5E+03" when
/// the whole part needs more), or is drawn with '0', '#', '.' and ',' among literal text ("0.##", "00", "#,0", "0.#%"),
/// with up to three sections for positive, negative and zero ("+0.0;-0.0;0.0"). "G" alone, "R" or an empty pattern
/// give the shortest text that reads back as the same value, with an exponent from 1E+15 (1E+07 for a float) and
/// below 0.0001.
std::string FormatNumber(double value, std::string_view pattern);
/// The same; a float is rounded from its own seven digits, so that 0.35f gives "0.4" under "F1".
std::string FormatNumber(float value, std::string_view pattern);
std::string FormatNumber(int value, std::string_view pattern);
/// One value for Compose: a number, drawn by its placeholder's pattern, or a text, or a bool ("True" or "False").
class ComposeArgument {
public:
    template <std::integral T>
    ComposeArgument(T value) : value(static_cast<long long>(value))
    {
    }
    ComposeArgument(bool value) : value(std::string(value ? "True" : "False")) {}
    ComposeArgument(float value) : value(value) {}
    ComposeArgument(double value) : value(value) {}
    ComposeArgument(std::string_view value) : value(std::string(value)) {}
    ComposeArgument(const char* value) : value(std::string(value)) {}
    ComposeArgument(const std::string& value) : value(value) {}

    /// A number by the pattern (its shortest text without one), a text as it stands.
    std::string Format(std::string_view pattern) const;

private:
    std::variant<long long, float, double, std::string> value;
};

/// Fills "{0}" and "{0:pattern}" by position, each number formatted as FormatNumber draws it: "{0:F1} gold",
/// "{0:0.#}/{1:0.#}", "{0:00}%". "{{" and "}}" are braces; a placeholder without an argument stays as written.
std::string Compose(std::string_view format, std::initializer_list<ComposeArgument> arguments);

/// The whole text as a number, or nothing.
std::optional<double> ParseDouble(std::string_view text);
std::optional<long long> ParseInteger(std::string_view text);
std::optional<std::uint64_t> ParseUnsigned(std::string_view text);

/// Pads to a width counted in characters, not bytes.
std::string PadLeft(std::string_view text, int width, char fill = ' ');
std::string PadRight(std::string_view text, int width, char fill = ' ');
/// Case is changed and ignored for ASCII letters only.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);
/// Without white space at either end.
std::string_view Trim(std::string_view text);
/// Empty pieces are kept.
std::vector<std::string> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Two upper-case hexadecimal digits a byte, with the separator between pairs: {0x0a, 0xff} and "-" give "0A-FF".
std::string HexText(std::span<const std::uint8_t> bytes, std::string_view separator = {});

/// Decodes the character at offset and moves offset past it. A malformed byte gives U+FFFD and is skipped alone.
char32_t DecodeUtf8(std::string_view text, std::size_t& offset);
void AppendUtf8(std::string& text, char32_t character);

/// A 32-bit hash of the text's bytes (FNV-1a) that is the same in every run and on every machine, so that it may be
/// saved, compared across runs or used as a constant key.
constexpr std::int32_t StableHash(std::string_view text)
{
    std::uint32_t hash = 2166136261u;
    for (const char byte : text)
        hash = (hash ^ static_cast<unsigned char>(byte)) * 16777619u;
    return static_cast<std::int32_t>(hash);
}

} // namespace Engine
