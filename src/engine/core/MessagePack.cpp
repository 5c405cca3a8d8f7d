/*
 * Turns values into MessagePack bytes and back. The Writer gathers codes and short bodies in a
 * fixed run buffer, which AppendRun moves to the byte vector when RoomFor lacks space, before a
 * large body, or when Bytes is called. The Reader moves a view, rest, over its input: ReadHeader
 * decodes a code with its length, Expect checks the type, and Take and TakeBigEndian consume the
 * body. Typed reads run inside Atomically, so one that throws an Error leaves the position where
 * it was. ReadBinary, ReadExtension and ReadRaw return views of the input, not copies.
 */
#include "engine/core/MessagePack.h"

#include <bit>
#include <cstring>
#include <limits>

namespace Engine::MessagePack {

namespace {

/// The first byte of each form. A fixed form carries its value or length in its low bits.
enum Code : std::uint8_t {
    PositiveFixedIntegerLast = 0x7f,
    FixedMap = 0x80,
    FixedArray = 0x90,
    FixedString = 0xa0,
    Nil = 0xc0,
    Reserved = 0xc1,
    False = 0xc2,
    True = 0xc3,
    // Where a family has more widths they follow at the next codes, so the 16-bit and 32-bit
    // binary forms are 0xc5 and 0xc6. Writer and Reader compute such codes instead of naming them.
    Binary8 = 0xc4,
    Extension8 = 0xc7,
    Float32 = 0xca,
    Float64 = 0xcb,
    // The integer codes of each sign start at a multiple of four, so their two low bits give the
    // width: 0xce has 2, for 4 bytes.
    UInt8 = 0xcc,
    UInt64 = 0xcf,
    Int8 = 0xd0,
    Int16 = 0xd1,
    Int32 = 0xd2,
    Int64 = 0xd3,
    FixedExtension1 = 0xd4,
    FixedExtension4 = 0xd6,
    FixedExtension8 = 0xd7,
    FixedExtension16 = 0xd8,
    String8 = 0xd9,
    Array16 = 0xdc,
    Map16 = 0xde,
    // From here on, the code read as a signed byte is the value, -32 to -1.
    NegativeFixedIntegerFirst = 0xe0,
};

constexpr int LongTimestampLength = 12;
/// The longest text written in the fixed form, its length in the code.
constexpr std::size_t FixedStringLongest = 31;
/// The eight-byte timestamp keeps its seconds in so many low bits, and the nanoseconds above them.
constexpr int PackedSecondsBits = 34;
constexpr std::uint32_t NanosecondsPerSecond = 1'000'000'000;

/// The width of the length of a form that has one of 1, 2 or 4 bytes, by its distance from the first such code.
int LengthWidth(std::uint8_t code, std::uint8_t firstCode)
{
    return 1 << (code - firstCode);
}

const char* NameOf(Type type)
{
    // Must keep the order of Type's enumerators, whose number is the index.
    constexpr const char* names[] = {"nil",    "boolean", "integer", "float",    "string",
                                     "binary", "array",   "map",     "extension"};
    return names[static_cast<int>(type)];
}

/// Stores the value's low width bytes (1 to 8) at the address, most significant first. All eight bytes are stored at
/// once, the wanted ones first, so the address needs room for eight.
void StoreBigEndian(std::uint8_t* at, std::uint64_t value, std::size_t width)
{
    // 0x1234 at width 2 moves up by 48 bits, so the bytes 12 34 land first and six zeros follow,
    // which the caller does not count. A width of 0 would shift by 64, which is undefined.
    std::uint64_t shifted = value << (64 - 8 * width);
    if constexpr (std::endian::native == std::endian::little)
        shifted = __builtin_bswap64(shifted);
    std::memcpy(at, &shifted, sizeof shifted);
}

/// Copies count bytes, at least Width and at most twice as many, as its first and its last Width bytes, which may
/// overlap: two moves of a fixed size.
template <std::size_t Width>
void CopyEnds(std::uint8_t* to, const char* from, std::size_t count)
{
    // Eleven bytes at width 8 are copied as bytes 0 to 7 and 3 to 10.
    std::memcpy(to, from, Width);
    std::memcpy(to + count - Width, from + count - Width, Width);
}

/// Copies count bytes, at most 32: a key or a short text costs a few moves rather than a call.
void CopyShort(std::uint8_t* to, const char* from, std::size_t count)
{
    if (count >= 16)
        CopyEnds<16>(to, from, count);
    else if (count >= 8)
        CopyEnds<8>(to, from, count);
    else if (count >= 4)
        CopyEnds<4>(to, from, count);
    else if (count > 0) {
        to[0] = static_cast<std::uint8_t>(from[0]);
        // Three bytes use indexes 0, 1 and 2; two use 0, 1 and 1; one uses 0 each time, so no
        // further branch on the count is needed.
        to[count / 2] = static_cast<std::uint8_t>(from[count / 2]);
        to[count - 1] = static_cast<std::uint8_t>(from[count - 1]);
    }
}

std::int64_t SignExtend(std::uint64_t bits, int width)
{
    const int unused = 64 - 8 * width;
    // The width's top bit is moved to bit 63 and copied back down by the signed shift: 0xfe at
    // width 1 becomes -2.
    return static_cast<std::int64_t>(bits << unused) >> unused;
}

} // namespace

void Writer::WriteNil()
{
    Put(Nil);
}

void Writer::WriteBool(bool value)
{
    Put(value ? True : False);
}

// The Int32 and Int64 forms keep their full width whatever the value; any other form picks the
// shortest code that holds it.
void Writer::WriteInteger(std::int64_t value, IntegerForm form)
{
    if (form == IntegerForm::Int32) {
        if (value < INT32_MIN || value > INT32_MAX)
            throw Error("an integer outside the 32-bit range");
        Put(Int32, static_cast<std::uint64_t>(value), 4);
    } else if (form == IntegerForm::Int64)
        Put(Int64, static_cast<std::uint64_t>(value), 8);
    else if (value >= 0)
        WriteUnsigned(static_cast<std::uint64_t>(value));
    else if (value >= -32)
        Put(static_cast<std::uint8_t>(value));
    else {
        const int width = value >= INT8_MIN ? 1 : value >= INT16_MIN ? 2 : value >= INT32_MIN ? 4 : 8;
        // -200 does not fit 1 byte, so width is 2 and its count of trailing zeros, 1, leads from
        // Int8 to 0xd1.
        Put(static_cast<std::uint8_t>(Int8 + std::countr_zero(static_cast<unsigned>(width))),
            static_cast<std::uint64_t>(value), width);
    }
}

void Writer::WriteUnsigned(std::uint64_t value)
{
    if (value <= PositiveFixedIntegerLast) {
        Put(static_cast<std::uint8_t>(value));
        return;
    }
    const int width = value <= UINT8_MAX ? 1 : value <= UINT16_MAX ? 2 : value <= UINT32_MAX ? 4 : 8;
    Put(static_cast<std::uint8_t>(UInt8 + std::countr_zero(static_cast<unsigned>(width))), value, width);
}

void Writer::WriteFloat(float value)
{
    Put(Float32, std::bit_cast<std::uint32_t>(value), 4);
}

void Writer::WriteDouble(double value)
{
    Put(Float64, std::bit_cast<std::uint64_t>(value), 8);
}

void Writer::WriteString(std::string_view text)
{
    // Most texts are keys and short values: their code and characters go into the run together.
    if (text.size() <= FixedStringLongest) {
        std::uint8_t* at = RoomFor(1 + text.size());
        *at = static_cast<std::uint8_t>(FixedString | text.size());
        CopyShort(at + 1, text.data(), text.size());
        runLength += 1 + text.size();
        return;
    }
    PutLength(text.size(), FixedString, FixedStringLongest, String8, 1);
    WriteRaw({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

void Writer::WriteBinary(std::span<const std::uint8_t> body)
{
    PutLength(body.size(), 0, -1, Binary8, 1);
    WriteRaw(body);
}

void Writer::WriteArrayHeader(std::uint32_t count)
{
    PutLength(count, FixedArray, 15, Array16, 2);
}

void Writer::WriteMapHeader(std::uint32_t count)
{
    PutLength(count, FixedMap, 15, Map16, 2);
}

void Writer::WriteExtension(std::int8_t type, std::span<const std::uint8_t> body)
{
    // Lengths 1, 2, 4, 8 and 16 have codes of their own that need no length bytes; 0 is no power
    // of two and takes the general form.
    const bool fixed = std::has_single_bit(body.size()) && body.size() <= 16;
    if (fixed)
        Put(static_cast<std::uint8_t>(FixedExtension1 + std::countr_zero(body.size())));
    else
        PutLength(body.size(), 0, -1, Extension8, 1);
    Put(static_cast<std::uint8_t>(type));
    WriteRaw(body);
}

void Writer::WriteTimestamp(Timestamp time)
{
    // Whole seconds are carried out of the nanoseconds: 5 s and 1,500,000,000 ns become 6 s and
    // 500,000,000 ns.
    const std::int64_t seconds = time.seconds + time.nanoseconds / NanosecondsPerSecond;
    const std::uint32_t nanoseconds = time.nanoseconds % NanosecondsPerSecond;
    const auto unsignedSeconds = static_cast<std::uint64_t>(seconds);
    // A negative time has its high bits set once unsigned, so it takes the long form here just as
    // one of 2^34 seconds or more does.
    if (unsignedSeconds >> PackedSecondsBits != 0) {
        Put(Extension8, LongTimestampLength, 1);
        Put(static_cast<std::uint8_t>(TimestampType), nanoseconds, 4);
        StoreBigEndian(RoomFor(sizeof unsignedSeconds), unsignedSeconds, sizeof unsignedSeconds);
        runLength += sizeof unsignedSeconds;
        return;
    }
    const std::uint64_t packed = std::uint64_t{nanoseconds} << PackedSecondsBits | unsignedSeconds;
    // True only with no nanoseconds and fewer than 2^32 seconds, since the nanoseconds start at
    // bit 34.
    const bool isShort = packed >> 32 == 0;
    Put(isShort ? FixedExtension4 : FixedExtension8);
    Put(static_cast<std::uint8_t>(TimestampType), packed, isShort ? 4 : 8);
}

void Writer::WriteRaw(std::span<const std::uint8_t> raw)
{
    // An empty span may have no address, which memcpy must not be given.
    if (raw.empty())
        return;
    if (raw.size() <= RunRoom) {
        std::memcpy(RoomFor(raw.size()), raw.data(), raw.size());
        runLength += raw.size();
        return;
    }
    // The run holds earlier bytes, so it must go first to keep the order.
    AppendRun();
    bytes.insert(bytes.end(), raw.begin(), raw.end());
}

const std::vector<std::uint8_t>& Writer::Bytes() const
{
    // Moves out what is still in the run; writing may go on afterwards, and changes the vector
    // this refers to.
    AppendRun();
    return bytes;
}

void Writer::Put(std::uint8_t code)
{
    *RoomFor(1) = code;
    ++runLength;
}

void Writer::Put(std::uint8_t code, std::uint64_t value, int width)
{
    // StoreBigEndian writes eight bytes even for a width of 1, so room is asked for the widest
    // case; runLength grows only by the bytes that count.
    std::uint8_t* at = RoomFor(WidestPut);
    *at = code;
    StoreBigEndian(at + 1, value, static_cast<std::size_t>(width));
    runLength += 1 + static_cast<std::size_t>(width);
}

void Writer::PutLength(std::size_t length, std::uint8_t fixedCode, int fixedLimit, std::uint8_t firstCode,
                       int firstWidth)
{
    // Compared as signed, since a limit of -1, for families without a fixed form, would admit
    // every length if turned unsigned.
    if (static_cast<std::int64_t>(length) <= fixedLimit) {
        Put(static_cast<std::uint8_t>(fixedCode | length));
        return;
    }
    if (length > UINT32_MAX)
        throw Error("a value too long for MessagePack");
    // A string of 300 bytes fails at width 1, as 300 >> 8 is 1, and is written at width 2 with
    // code 0xda. Width 4 always fits after the check above.
    for (int width = firstWidth, code = firstCode;; width *= 2, ++code)
        if (width == 4 || length >> 8 * width == 0) {
            Put(static_cast<std::uint8_t>(code), length, width);
            return;
        }
}

// Returns the address of count free bytes in the run, emptying it first if too few are left. The
// caller fills them and then advances runLength itself; count must not exceed RunRoom.
std::uint8_t* Writer::RoomFor(std::size_t count)
{
    if (RunRoom - runLength < count)
        AppendRun();
    return run.data() + runLength;
}

void Writer::AppendRun() const
{
    bytes.insert(bytes.end(), run.begin(), run.begin() + static_cast<std::ptrdiff_t>(runLength));
    runLength = 0;
}

NestingStep::NestingStep(Reader& reader) : reader(reader)
{
    // Throwing before the count goes up keeps depth balanced, because no destructor runs for an
    // object whose constructor threw.
    if (reader.depth >= reader.maxDepth)
        throw Error("the data nests too deep");
    ++reader.depth;
}

NestingStep::~NestingStep()
{
    --reader.depth;
}

template <class Read>
auto Reader::Atomically(Read read)
{
    // Calls may nest: ReadInt32 can fail its range check after ReadInteger has already succeeded,
    // and the outer call still returns to the start. Exceptions other than Error pass without the
    // position being restored.
    const auto start = rest;
    try {
        return read();
    } catch (const Error&) {
        rest = start;
        throw;
    }
}

Type Reader::NextType() const
{
    return PeekHeader().type;
}

bool Reader::NextIsFloat() const
{
    return !AtEnd() && NextType() == Type::Float;
}

bool Reader::TryReadNil()
{
    if (AtEnd() || rest.front() != Nil)
        return false;
    Take(1);
    return true;
}

bool Reader::ReadBool()
{
    return Atomically([this] { return Expect(Type::Boolean).code == True; });
}

std::int64_t Reader::ReadInteger()
{
    return Atomically([this] {
        const auto [bits, isSigned] = ReadIntegerBits();
        if (!isSigned && bits > INT64_MAX)
            throw Error("an integer too large");
        return static_cast<std::int64_t>(bits);
    });
}

std::int32_t Reader::ReadInt32()
{
    return Atomically([this] {
        const std::int64_t value = ReadInteger();
        if (value < INT32_MIN || value > INT32_MAX)
            throw Error("an integer outside the 32-bit range");
        return static_cast<std::int32_t>(value);
    });
}

std::uint64_t Reader::ReadUnsigned()
{
    return Atomically([this] {
        const auto [bits, isSigned] = ReadIntegerBits();
        if (isSigned && static_cast<std::int64_t>(bits) < 0)
            throw Error("a negative integer where none may be");
        return bits;
    });
}

double Reader::ReadFloat()
{
    return Atomically([this]() -> double {
        // An integer is converted rather than refused; beyond 2^53 it may be rounded.
        if (PeekHeader().type == Type::Integer) {
            const auto [bits, isSigned] = ReadIntegerBits();
            return isSigned ? static_cast<double>(static_cast<std::int64_t>(bits)) : static_cast<double>(bits);
        }
        if (Expect(Type::Float).code == Float32)
            return std::bit_cast<float>(static_cast<std::uint32_t>(TakeBigEndian(4)));
        return std::bit_cast<double>(TakeBigEndian(8));
    });
}

std::string Reader::ReadString()
{
    return Atomically([this] {
        const auto text = Take(Expect(Type::String).size);
        return std::string(text.begin(), text.end());
    });
}

std::span<const std::uint8_t> Reader::ReadBinary()
{
    return Atomically([this] { return Take(Expect(Type::Binary).size); });
}

std::uint32_t Reader::ReadArrayHeader()
{
    return Atomically([this] { return static_cast<std::uint32_t>(Expect(Type::Array).size); });
}

std::uint32_t Reader::ReadMapHeader()
{
    return Atomically([this] { return static_cast<std::uint32_t>(Expect(Type::Map).size); });
}

Extension Reader::ReadExtension()
{
    return Atomically([this] {
        const Header header = Expect(Type::Extension);
        return Extension{header.extensionType, Take(header.size)};
    });
}

Timestamp Reader::ReadTimestamp()
{
    return Atomically([this] {
        const Extension extension = ReadExtension();
        if (extension.type != TimestampType)
            throw Error("expected a timestamp");
        Reader body(extension.body);
        Timestamp time;
        if (extension.body.size() == 4)
            time.seconds = static_cast<std::int64_t>(body.TakeBigEndian(4));
        else if (extension.body.size() == 8) {
            const std::uint64_t packed = body.TakeBigEndian(8);
            // The mask keeps the low 34 bits; the 30 above can hold more than 999,999,999, hence
            // the check at the end.
            time = {static_cast<std::int64_t>(packed & ((std::uint64_t{1} << PackedSecondsBits) - 1)),
                    static_cast<std::uint32_t>(packed >> PackedSecondsBits)};
        } else if (extension.body.size() == LongTimestampLength) {
            // In the long form the nanoseconds come first, so the order of these two reads
            // matters.
            time.nanoseconds = static_cast<std::uint32_t>(body.TakeBigEndian(4));
            time.seconds = static_cast<std::int64_t>(body.TakeBigEndian(8));
        } else
            throw Error("a timestamp of a length that none has");
        if (time.nanoseconds >= NanosecondsPerSecond)
            throw Error("a timestamp with a second or more of nanoseconds");
        return time;
    });
}

void Reader::Skip()
{
    Atomically([this] {
        // Counts the values still to pass instead of recursing, so that no nesting can exhaust the stack.
        for (std::uint64_t left = 1; left > 0; --left) {
            // For an array holding 1 and an array holding 2, left goes 1, 2, 1, 1, 0 and each
            // header is read once.
            const Header header = ReadHeader();
            if (header.type == Type::Array)
                left += header.size;
            else if (header.type == Type::Map)
                left += 2 * header.size;
            else
                Take(header.size);
        }
    });
}

std::span<const std::uint8_t> Reader::ReadRaw()
{
    const auto start = rest;
    Skip();
    return start.first(start.size() - rest.size());
}

// Takes the code, its length bytes and an extension's type, but not the body. The size is a count
// of body bytes, of elements for an array, or of pairs for a map. The range tests rely on the ones
// before them, so their order matters.
Reader::Header Reader::ReadHeader()
{
    const std::uint8_t code = Take(1)[0];
    if (code <= PositiveFixedIntegerLast || code >= NegativeFixedIntegerFirst)
        return {Type::Integer, code};
    if (code < FixedArray)
        return {Type::Map, code, code & 0x0fu};
    if (code < FixedString)
        return {Type::Array, code, code & 0x0fu};
    if (code < Nil)
        return {Type::String, code, code & 0x1fu};
    switch (code) {
    case Nil:
        return {Type::Nil, code};
    case Reserved:
        throw Error("a byte that starts no value");
    case False:
    case True:
        return {Type::Boolean, code};
    case Float32:
        return {Type::Float, code, 4};
    case Float64:
        return {Type::Float, code, 8};
    default:
        break;
    }
    if (code >= UInt8 && code <= Int64)
        return {Type::Integer, code, std::uint64_t{1} << (code & 0x03)};
    if (code >= FixedExtension1 && code <= FixedExtension16) {
        const auto size = std::uint64_t{1} << (code - FixedExtension1);
        return {Type::Extension, code, size, static_cast<std::int8_t>(Take(1)[0])};
    }
    if (code < Extension8)
        return {Type::Binary, code, TakeBigEndian(LengthWidth(code, Binary8))};
    if (code < Float32) {
        // The length stands before the type byte, so it must be read first.
        const std::uint64_t size = TakeBigEndian(LengthWidth(code, Extension8));
        return {Type::Extension, code, size, static_cast<std::int8_t>(Take(1)[0])};
    }
    if (code < Array16)
        return {Type::String, code, TakeBigEndian(LengthWidth(code, String8))};
    const bool isArray = code < Map16;
    // The odd code of each pair, 0xdd and 0xdf, has a count of 4 bytes, the even one 2.
    const std::uint64_t count = TakeBigEndian(2 << (code & 1));
    // Every element takes at least a byte: a count beyond what is left is a lie, refused before anyone reserves room.
    if ((isArray ? count : 2 * count) > rest.size())
        throw Error("the data ends early");
    return {isArray ? Type::Array : Type::Map, code, count};
}

Reader::Header Reader::PeekHeader() const
{
    return Reader(*this).ReadHeader();
}

Reader::Header Reader::Expect(Type type)
{
    const Header header = ReadHeader();
    if (header.type != type)
        throw Error(std::string("expected ") + NameOf(type) + ", found " + NameOf(header.type));
    return header;
}

// Returns the value widened to 64 bits and whether it came from a signed code; the callers need
// both to judge the range. 0xff gives all ones and true, which is -1.
std::pair<std::uint64_t, bool> Reader::ReadIntegerBits()
{
    const Header header = Expect(Type::Integer);
    if (header.code <= PositiveFixedIntegerLast)
        return {header.code, false};
    if (header.code >= NegativeFixedIntegerFirst)
        return {static_cast<std::uint64_t>(static_cast<std::int8_t>(header.code)), true};
    const int width = static_cast<int>(header.size);
    const std::uint64_t bits = TakeBigEndian(width);
    if (header.code < Int8)
        return {bits, false};
    return {static_cast<std::uint64_t>(SignExtend(bits, width)), true};
}

std::span<const std::uint8_t> Reader::Take(std::uint64_t count)
{
    // The check must come first, as first and subspan are undefined past the end.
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
