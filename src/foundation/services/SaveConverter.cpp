/*
 * Converts single values between their C++ form and JSON tokens, and packs bytes into Base64 text.
 * The list and optional converters in the header call these for each item, so a throw from one bad
 * item ends the whole read. Numbers pass through one range check, which vectors share for their
 * components. The template bodies exist only here, so other sources link against the explicit
 * instantiations below them.
 */
#include "foundation/services/SaveConverter.h"

#include "engine/core/Strings.h"

#include <array>
#include <cmath>
#include <limits>

namespace Vardello {

using namespace Engine;

namespace {

constexpr std::string_view Base64Digits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// By character: its value as a Base64 digit, or -1.
constexpr auto Base64Values = [] {
    // One slot for every value of a byte, so a lookup needs no bounds check once the character is
    // cast to unsigned char; a plain char may be negative.
    std::array<int, 256> values{};
    values.fill(-1);
    for (int value = 0; value < 64; ++value)
        values[static_cast<unsigned char>(Base64Digits[value])] = value;
    return values;
}();

/// NaN and the infinities fail like any other unusable value, so that one bad sum does not outlive its run.
template <class T>
T ReadNumber(const Json& token)
{
    // Text that is no number becomes NaN here and is refused by the range check below.
    double number = token.IsString() ? ParseDouble(token.AsString()).value_or(NAN) : token.AsDouble();
    // Rounding comes before the check, so 2147483647.4 still fits an int; a half goes to the even
    // neighbour, 2.5 to 2 and 3.5 to 4.
    if constexpr (std::is_integral_v<T>)
        number = RoundHalfEven(number);
    // Narrowed first: the shortest digits of the largest float lie a little above it.
    const double checked = std::is_same_v<T, float> ? static_cast<float>(number) : number;
    // Written as a negated "in range" because every comparison with NaN is false. It is lowest()
    // and not min(), which for a float is the smallest positive value.
    if (!(checked >= std::numeric_limits<T>::lowest() && checked <= std::numeric_limits<T>::max()))
        throw JsonError("expected a number in range");
    return static_cast<T>(number);
}

// A component that is absent or null counts as 0, so {"x": 5} reads as (5, 0, 0).
float ReadComponent(const Json* token)
{
    return token && !token->IsNull() ? ReadNumber<float>(*token) : 0;
}

Vec3 ReadVector(const Json& token)
{
    if (token.IsObject())
        return {ReadComponent(token.Find("x")), ReadComponent(token.Find("y")), ReadComponent(token.Find("z"))};
    // Anything but an object must be an array, taken in the order x, y, z; items past the third
    // are ignored.
    const Json::Array& items = token.AsArray();
    return {ReadComponent(&items.at(0)), ReadComponent(&items.at(1)), ReadComponent(&items.at(2))};
}

} // namespace

template <class T>
Json SaveConverter<T>::Write(const T& value)
{
    if constexpr (std::is_same_v<T, Vec3>)
        return Json::Object{{"x", value.x}, {"y", value.y}, {"z", value.z}};
    else if constexpr (std::is_same_v<T, GameTime>)
        return value.ToIso();
    else
        return value;
}

template <class T>
T SaveConverter<T>::Read(const Json& token)
{
    if constexpr (std::is_same_v<T, Vec3>)
        return ReadVector(token);
    else if constexpr (std::is_same_v<T, GameTime>)
        return GameTime::ParseIso(token.AsString()).value();
    else if constexpr (std::is_same_v<T, std::string>)
        return token.IsNull() ? std::string() : token.AsString();
    else if constexpr (std::is_same_v<T, bool>)
        return token.AsBool();
    else
        return ReadNumber<T>(token);
}

// A basic type that the header's static_assert admits needs its line here too, or its users fail
// to link.
template struct SaveConverter<bool>;
template struct SaveConverter<int>;
template struct SaveConverter<float>;
template struct SaveConverter<double>;
template struct SaveConverter<std::string>;
template struct SaveConverter<GameTime>;
template struct SaveConverter<Vec3>;

Json SaveConverter<std::vector<std::uint8_t>>::Write(const std::vector<std::uint8_t>& bytes)
{
    // Four characters for every three bytes begun: 4 bytes give (4 + 2) / 3 * 4 = 8. Filling with
    // '=' first leaves the padding in place wherever no digit is written.
    std::string text((bytes.size() + 2) / 3 * 4, '=');
    std::size_t length = 0;
    unsigned bits = 0;
    int bitCount = 0;
    for (const std::uint8_t byte : bytes) {
        // Bits already written drift upwards and fall off the top; the mask with 63 keeps them out
        // of each digit.
        bits = bits << 8 | byte;
        for (bitCount += 8; bitCount >= 6; bitCount -= 6)
            text[length++] = Base64Digits[bits >> (bitCount - 6) & 63];
    }
    // Two or four bits may be left, filled up with zeros on the right. The single byte 0x4D gives
    // 19 'T', then its last bits 01 become 010000, 16 'Q': "TQ==".
    if (bitCount > 0)
        text[length] = Base64Digits[bits << (6 - bitCount) & 63];
    return text;
}

std::vector<std::uint8_t> SaveConverter<std::vector<std::uint8_t>>::Read(const Json& token)
{
    if (token.IsNull())
        return {};
    const std::string_view text = token.AsString();
    // With no digit at all the search gives npos, and adding 1 wraps it to 0, so an empty text
    // reads as no bytes.
    const std::size_t length = text.find_last_not_of('=') + 1;
    // Together these leave 0, 2 or 3 digits in the last group, never a lone one, which could not
    // fill a byte.
    if (text.size() % 4 != 0 || text.size() - length > 2)
        throw JsonError("expected Base64");

    std::vector<std::uint8_t> bytes;
    bytes.reserve(length * 3 / 4);
    unsigned bits = 0;
    int bitCount = 0;
    for (const char digit : text.substr(0, length)) {
        const int value = Base64Values[static_cast<unsigned char>(digit)];
        // This also refuses blanks, line breaks and a '=' between digits.
        if (value < 0)
            throw JsonError("expected Base64");
        bits = bits << 6 | value;
        bitCount += 6;
        if (bitCount >= 8) {
            bitCount -= 8;
            // The cast drops the older bits above the byte. The two or four bits left after the
            // last digit are filler and are ignored.
            bytes.push_back(static_cast<std::uint8_t>(bits >> bitCount));
        }
    }
    return bytes;
}

} // namespace Vardello
