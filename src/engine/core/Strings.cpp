/*
 * Parses, pads, recases, splits and joins text held as UTF-8 bytes. The parsers share ParseWhole,
 * the padders share Padding and the case functions share ShiftLetters, so a rule changed in one of
 * these helpers changes for all its callers. DecodeUtf8 and AppendUtf8 convert between bytes and
 * code points.
 */
#include "engine/core/Strings.h"

#include <algorithm>
#include <charconv>

namespace Engine {

namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

// Trims, then accepts the text only if the number uses all of it: "12 " gives 12, while "12a",
// empty text and a value out of T's range give nothing.
template <class T>
std::optional<T> ParseWhole(std::string_view text)
{
    text = Trim(text);
    // from_chars refuses a leading plus, so one is taken off here. "+-5" keeps its plus and so
    // fails instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    T value{};
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

bool IsContinuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

std::string Padding(std::string_view text, int width, char fill)
{
    // Every character has exactly one byte that is not a continuation, so "né" counts as 2
    // although it takes 3 bytes. Text already wider than the width gets no padding and is not cut.
    const auto length = static_cast<int>(text.size() - std::ranges::count_if(text, IsContinuation));
    return std::string(std::max(0, width - length), fill);
}

std::string ShiftLetters(std::string_view text, char from, char to)
{
    std::string shifted(text);
    // Bytes outside the 26 letters stay as they are, multi-byte characters included, so the length
    // never changes; EqualsIgnoreCase relies on that when it compares sizes first.
    for (char& c : shifted)
        if (c >= from && c < from + 26)
            c = static_cast<char>(c - from + to);
    return shifted;
}

} // namespace

std::optional<double> ParseDouble(std::string_view text)
{
    return ParseWhole<double>(text);
}

std::optional<long long> ParseInteger(std::string_view text)
{
    return ParseWhole<long long>(text);
}

std::optional<std::uint64_t> ParseUnsigned(std::string_view text)
{
    return ParseWhole<std::uint64_t>(text);
}

std::string PadLeft(std::string_view text, int width, char fill)
{
    return Padding(text, width, fill).append(text);
}

std::string PadRight(std::string_view text, int width, char fill)
{
    return std::string(text) + Padding(text, width, fill);
}

std::string ToLower(std::string_view text)
{
    return ShiftLetters(text, 'A', 'a');
}

std::string ToUpper(std::string_view text)
{
    return ShiftLetters(text, 'a', 'A');
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && ToLower(a) == ToLower(b);
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part)
{
    return ToLower(text).find(ToLower(part)) != std::string::npos;
}

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view space = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(space);
    // The result is a view into the caller's text and lives no longer than that text does.
    return first == text.npos ? text.substr(0, 0) : text.substr(first, text.find_last_not_of(space) - first + 1);
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    // Starting with one piece makes n separators give n + 1 pieces: "a,,b," gives "a", "", "b" and
    // "", and empty text gives one empty piece.
    std::vector<std::string> pieces(1);
    for (const char c : text)
        if (c == separator)
            pieces.emplace_back();
        else
            pieces.back() += c;
    return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator)
{
    std::string joined;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        joined.append(i > 0 ? separator : "").append(pieces[i]);
    return joined;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // The search goes on behind each match in the source, so inserted text is never searched
    // again: "aaa" with "aa" replaced by "b" gives "ba". An empty `from` would match forever,
    // hence the test; the text then comes back unchanged.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

std::string HexText(std::span<const std::uint8_t> bytes, std::string_view separator)
{
    constexpr std::string_view digits = "0123456789ABCDEF";
    std::string text;
    for (const std::uint8_t byte : bytes) {
        if (!text.empty())
            text += separator;
        text += digits[byte >> 4];
        text += digits[byte & 0x0f];
    }
    return text;
}

// The offset must be below the text's size. It moves one byte at once and past the trailing bytes
// only on success, so after a malformed sequence decoding resumes at the very next byte.
char32_t DecodeUtf8(std::string_view text, std::size_t& offset)
{
    const auto lead = static_cast<unsigned char>(text[offset++]);
    if (lead < 0x80)
        return lead;
    // A continuation byte, or one from 0xF8 up, cannot lead a character and also gets 0 here.
    const std::size_t trailing = lead >= 0xF8 ? 0 : lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
    if (trailing == 0 || text.size() - offset < trailing)
        return ReplacementCharacter;

    // The shift binds before the mask, which leaves the lead's payload bits: for E2 82 AC the mask
    // is 0x0F, and the value grows from 0x2 to 0x82 to 0x20AC.
    char32_t character = lead & 0x3F >> trailing;
    for (const char byte : text.substr(offset, trailing)) {
        if (!IsContinuation(byte))
            return ReplacementCharacter;
        character = character << 6 | (byte & 0x3F);
    }
    constexpr char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    // Refuses characters written with more bytes than they need, such as C0 80 for 0, as well as
    // surrogates and values beyond Unicode's last code point.
    if (character < smallest[trailing] || character > 0x10FFFF || (character >= 0xD800 && character <= 0xDFFF))
        return ReplacementCharacter;
    offset += trailing;
    return character;
}

void AppendUtf8(std::string& text, char32_t character)
{
    const int trailing = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    constexpr unsigned leads[] = {0, 0xC0, 0xE0, 0xF0};
    // The lead byte takes the topmost bits and the loop adds six at a time, high to low: 0x20AC
    // becomes E2, 82, AC.
    text += static_cast<char>(leads[trailing] | character >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i)
        text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

} // namespace Engine
