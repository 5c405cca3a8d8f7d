/*
 * Builds a JSON tree from MessagePack bytes by recursive descent. ToJson picks a branch by the
 * type of the next value, and the array and map helpers call it again for each element. They share
 * one Reader by reference, so each read must consume exactly its own value for the next to start
 * in the right place. Dump starts the walk and leaves whatever follows the first value unread.
 */
#include "engine/core/MessagePackText.h"

#include "engine/core/Strings.h"

#include <fmt/format.h>

namespace Engine::MessagePack {

namespace {

/// The seconds of the first instant of year 1 and of the last second of year 9999, counted from 1970.
constexpr std::int64_t FirstSecond = -62'135'596'800;
constexpr std::int64_t LastSecond = 253'402'300'799;
/// The forms whose value would not survive the usual reads: a uint 64 beyond the int 64 range, and a 32-bit float
/// whose digits show best as a float's.
constexpr std::uint8_t UInt64Code = 0xcf;
constexpr std::uint8_t Float32Code = 0xca;

std::string IsoText(Timestamp time)
{
    namespace chrono = std::chrono;
    const chrono::sys_seconds instant{chrono::seconds(time.seconds)};
    // Rounding down, not towards zero, keeps instants before 1970 right: -1 second falls on the
    // day before, at 23:59:59.
    const auto day = chrono::floor<chrono::days>(instant);
    const chrono::year_month_day date(day);
    const chrono::hh_mm_ss clock(instant - day);
    std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                                   static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                                   clock.hours().count(), clock.minutes().count(), clock.seconds().count());
    if (time.nanoseconds != 0) {
        std::string fraction = fmt::format("{:09}", time.nanoseconds);
        // The nine padded digits lose their trailing zeros: 50,000,000 becomes 050000000 and then
        // .05.
        text += "." + fraction.erase(fraction.find_last_not_of('0') + 1);
    }
    return text + "Z";
}

Json ArrayToJson(Reader& reader)
{
    // Taken before the header is read and held until the last element is done, so the recursion
    // stays within the reader's depth.
    const NestingStep step(reader);
    Json::Array values;
    for (std::uint32_t left = reader.ReadArrayHeader(); left > 0; --left)
        values.push_back(ToJson(reader));
    return values;
}

Json MapToJson(Reader& reader)
{
    const NestingStep step(reader);
    Json::Object members;
    for (std::uint32_t left = reader.ReadMapHeader(); left > 0; --left) {
        // A statement of its own, because the key must leave the reader before the value does.
        std::string key = reader.NextType() == Type::String ? reader.ReadString() : ToJson(reader).Dump();
        // Every entry shows, a repeated key too: the dump is there to see what the bytes hold.
        members.emplace_back(std::move(key), ToJson(reader));
    }
    return members;
}

Json ExtensionToJson(Reader& reader)
{
    // The type is learned on a copy, which leaves the shared reader in front of the value for
    // whichever read follows.
    if (Reader ahead = reader; ahead.ReadExtension().type != TimestampType) {
        const Extension extension = reader.ReadExtension();
        return Json::Object{{"extension", extension.type}, {"data", HexText(extension.body)}};
    }
    const Timestamp time = reader.ReadTimestamp();
    if (time.seconds >= FirstSecond && time.seconds <= LastSecond)
        return IsoText(time);
    return Json::Object{{"seconds", time.seconds}, {"nanoseconds", time.nanoseconds}};
}

} // namespace

Json ToJson(Reader& reader)
{
    switch (reader.NextType()) {
    case Type::Nil:
        reader.TryReadNil();
        return nullptr;
    case Type::Boolean:
        return reader.ReadBool();
    case Type::Integer:
        // Above the int 64 range the value becomes a double and may lose its low digits.
        if (reader.Rest().front() == UInt64Code) {
            const std::uint64_t value = reader.ReadUnsigned();
            return value > INT64_MAX ? Json(static_cast<double>(value)) : Json(static_cast<std::int64_t>(value));
        }
        return reader.ReadInteger();
    case Type::Float:
        // The value came from 32 bits, so narrowing it again loses nothing.
        if (reader.Rest().front() == Float32Code)
            return static_cast<float>(reader.ReadFloat());
        return reader.ReadFloat();
    case Type::String:
        return reader.ReadString();
    case Type::Binary:
        return HexText(reader.ReadBinary());
    case Type::Array:
        return ArrayToJson(reader);
    case Type::Map:
        return MapToJson(reader);
    case Type::Extension:
        return ExtensionToJson(reader);
    }
    throw Error("a value of no known type");
}

std::string Dump(std::span<const std::uint8_t> bytes, int indent)
{
    Reader reader(bytes);
    return ToJson(reader).Dump(indent);
}

} // namespace Engine::MessagePack
