#include "engine/core/MessagePack.h"

#include <bit>

namespace Engine::MessagePack {

namespace {

/// The first byte of each form. A fixed form carries its length in its low bits.
enum Code : std::uint8_t {
    FixedArray = 0x90,
    FixedString = 0xa0,
    Nil = 0xc0,
    Extension8 = 0xc7,
    Float32 = 0xca,
    Float64 = 0xcb,
    FixedExtension4 = 0xd6,
    FixedExtension8 = 0xd7,
    String8 = 0xd9,
    String16 = 0xda,
    String32 = 0xdb,
    Array16 = 0xdc,
    Array32 = 0xdd,
};

constexpr std::uint8_t TimestampType = 0xff;
constexpr int LongTimestampLength = 12;
/// The eight-byte timestamp keeps its seconds in so many low bits, and the nanoseconds above them.
constexpr int PackedSecondsBits = 34;

} // namespace

void Writer::WriteNil()
{
    Put(Nil);
}

void Writer::WriteFloat(float value)
{
    Put(Float32, std::bit_cast<std::uint32_t>(value), 4);
}

void Writer::WriteString(std::string_view text)
{
    if (text.size() < 32)
        Put(static_cast<std::uint8_t>(FixedString | text.size()));
    else if (text.size() <= 0xff)
        Put(String8, text.size(), 1);
    else if (text.size() <= 0xffff)
        Put(String16, text.size(), 2);
    else
        Put(String32, text.size(), 4);
    bytes.insert(bytes.end(), text.begin(), text.end());
}

void Writer::WriteTimestamp(Timestamp time)
{
    const auto seconds = static_cast<std::uint64_t>(time.seconds);
    if (seconds >> PackedSecondsBits != 0) {
        Put(Extension8, LongTimestampLength, 1);
        Put(TimestampType, time.nanoseconds, 4);
        PutBigEndian(seconds, 8);
        return;
    }
    const std::uint64_t packed = std::uint64_t{time.nanoseconds} << PackedSecondsBits | seconds;
    const bool isShort = packed >> 32 == 0;
    Put(isShort ? FixedExtension4 : FixedExtension8);
    Put(TimestampType, packed, isShort ? 4 : 8);
}

void Writer::WriteArrayHeader(std::uint32_t count)
{
    if (count < 16)
        Put(static_cast<std::uint8_t>(FixedArray | count));
    else if (count <= 0xffff)
        Put(Array16, count, 2);
    else
        Put(Array32, count, 4);
}

void Writer::Put(std::uint8_t code, std::uint64_t value, int width)
{
    bytes.push_back(code);
    PutBigEndian(value, width);
}

void Writer::PutBigEndian(std::uint64_t value, int width)
{
    while (width-- > 0)
        bytes.push_back(static_cast<std::uint8_t>(value >> 8 * width));
}

bool Reader::NextIsFloat() const
{
    return Peek() == Float32 || Peek() == Float64;
}

bool Reader::TryReadNil()
{
    if (Peek() != Nil)
        return false;
    Take(1);
    return true;
}

double Reader::ReadFloat()
{
    if (!NextIsFloat())
        throw Error("expected a float");
    if (TakeBigEndian(1) == Float32)
        return std::bit_cast<float>(static_cast<std::uint32_t>(TakeBigEndian(4)));
    return std::bit_cast<double>(TakeBigEndian(8));
}

std::string Reader::ReadString()
{
    const std::uint8_t code = Take(1)[0];
    const bool isFixed = (code & 0xe0) == FixedString;
    if (!isFixed && (code < String8 || code > String32))
        throw Error("expected a string");
    const auto text = Take(isFixed ? code & 0x1f : TakeBigEndian(1 << (code - String8)));
    return {text.begin(), text.end()};
}

Timestamp Reader::ReadTimestamp()
{
    const std::uint8_t code = Take(1)[0];
    const bool isPacked = code == FixedExtension4 || code == FixedExtension8;
    if (!(isPacked || (code == Extension8 && Take(1)[0] == LongTimestampLength)) || Take(1)[0] != TimestampType)
        throw Error("expected a timestamp");
    if (isPacked) {
        const std::uint64_t packed = TakeBigEndian(code == FixedExtension4 ? 4 : 8);
        return {static_cast<std::int64_t>(packed % (std::uint64_t{1} << PackedSecondsBits)),
                static_cast<std::uint32_t>(packed >> PackedSecondsBits)};
    }
    const auto nanoseconds = static_cast<std::uint32_t>(TakeBigEndian(4));
    return {static_cast<std::int64_t>(TakeBigEndian(8)), nanoseconds};
}

std::uint32_t Reader::ReadArrayHeader()
{
    const std::uint8_t code = Take(1)[0];
    if ((code & 0xf0) == FixedArray)
        return code & 0x0f;
    if (code != Array16 && code != Array32)
        throw Error("expected an array");
    return static_cast<std::uint32_t>(TakeBigEndian(code == Array16 ? 2 : 4));
}

std::uint8_t Reader::Peek() const
{
    return Reader(*this).Take(1)[0];
}

std::span<const std::uint8_t> Reader::Take(std::uint64_t count)
{
    if (count > rest.size())
        throw Error("the data ends early");
    const auto taken = rest.first(count);
    rest = rest.subspan(count);
    return taken;
}

std::uint64_t Reader::TakeBigEndian(int width)
{
    std::uint64_t value = 0;
    for (const std::uint8_t byte : Take(width))
        value = value << 8 | byte;
    return value;
}

} // namespace Engine::MessagePack
