#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// MessagePack, value by value.
namespace Engine::MessagePack {

/// Data that ends early, nests too deep, claims more than it holds, or a value read as a type that it does not have.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The kinds of value, as the first byte of each tells them.
enum class Type { Nil, Boolean, Integer, Float, String, Binary, Array, Map, Extension };

/// How an integer is written: in its shortest form, or always in the five-byte int 32 or nine-byte int 64 form.
enum class IntegerForm { Shortest, Int32, Int64 };

/// The extension type of a timestamp.
inline constexpr std::int8_t TimestampType = -1;
/// How many arrays and maps a reader lets nest inside each other, unless told otherwise.
inline constexpr int DefaultMaxDepth = 64;

/// An instant, counted from the start of 1970 in UTC.
struct Timestamp {
    std::int64_t seconds = 0;
    /// Below a second.
    std::uint32_t nanoseconds = 0;

    /// The instant of a clock reading, down to its nanoseconds.
    template <class Duration>
    static Timestamp From(std::chrono::sys_time<Duration> time)
    {
        const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
        const auto fraction = std::chrono::duration_cast<std::chrono::nanoseconds>(time - seconds);
        return {seconds.time_since_epoch().count(), static_cast<std::uint32_t>(fraction.count())};
    }

    bool operator==(const Timestamp&) const = default;
};

/// An extension value: its type and its body, which lies in the bytes being read.
struct Extension {
    std::int8_t type = 0;
    std::span<const std::uint8_t> body;
};

/// Writes values one after another into a growing buffer. Values are gathered in a short run of the writer's own and
/// appended to the buffer a run at a time: a value costs a few stores rather than a growth of the buffer.
class Writer {
public:
    void WriteNil();
    void WriteBool(bool value);
    void WriteInteger(std::int64_t value, IntegerForm form = IntegerForm::Shortest);
    /// In the shortest form; above the int 64 range as uint 64.
    void WriteUnsigned(std::uint64_t value);
    /// Always as a 32-bit float, a whole number too.
    void WriteFloat(float value);
    /// Always as a 64-bit float.
    void WriteDouble(double value);
    void WriteString(std::string_view text);
    void WriteBinary(std::span<const std::uint8_t> bytes);
    /// So many values follow.
    void WriteArrayHeader(std::uint32_t count);
    /// So many keys follow, each followed by its value.
    void WriteMapHeader(std::uint32_t count);
    void WriteExtension(std::int8_t type, std::span<const std::uint8_t> body);
    /// In the smallest of the 4-, 8- and 12-byte bodies that holds it; nanoseconds of a second or more carry over.
    void WriteTimestamp(Timestamp time);
    /// Bytes that already hold whole values, as they are.
    void WriteRaw(std::span<const std::uint8_t> bytes);

    /// Everything written so far. The vector stays the writer's: what is written later shows in it at the next call.
    const std::vector<std::uint8_t>& Bytes() const;
    /// How many bytes have been written.
    std::size_t Size() const { return bytes.size() + runLength; }
    /// Empties the buffer and keeps its room.
    void Clear()
    {
        bytes.clear();
        runLength = 0;
    }

private:
    /// The longest run gathered before it is appended; longer bodies go to the buffer directly.
    static constexpr std::size_t RunRoom = 1024;
    /// The widest value that Put writes: its code and eight bytes.
    static constexpr std::size_t WidestPut = 9;

    void Put(std::uint8_t code);
    /// The code, then the value's low width bytes (1, 2, 4 or 8), most significant first.
    void Put(std::uint8_t code, std::uint64_t value, int width);
    void PutLength(std::size_t length, std::uint8_t fixedCode, int fixedLimit, std::uint8_t firstCode, int firstWidth);
    /// Where the next count bytes of the run go, after the run has been appended if it has no room for them.
    std::uint8_t* RoomFor(std::size_t count);
    /// Appends the run to the buffer and starts a new one.
    void AppendRun() const;

    mutable std::vector<std::uint8_t> bytes;
    mutable std::size_t runLength = 0;
    /// Not initialised: only its first runLength bytes are ever read.
    mutable std::array<std::uint8_t, RunRoom> run;
};

class Reader;

/// Holds one level of the nesting that a reader allows while it lives; the level is released when it ends.
class [[nodiscard]] NestingStep {
public:
    explicit NestingStep(Reader& reader);
    ~NestingStep();
    NestingStep(const NestingStep&) = delete;
    NestingStep& operator=(const NestingStep&) = delete;

private:
    Reader& reader;
};

/// Reads from bytes that outlive it. Every operation throws Error for bad data, and leaves the reader where it was.
/// A length or count is checked against the bytes that are left before anything is made from it.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes, int maxDepth = DefaultMaxDepth)
        : rest(bytes), maxDepth(maxDepth)
    {
    }

    bool AtEnd() const { return rest.empty(); }
    /// The bytes not yet read.
    std::span<const std::uint8_t> Rest() const { return rest; }
    Type NextType() const;
    bool NextIsFloat() const;
    /// Takes the next value if it is nil.
    bool TryReadNil();
    bool ReadBool();
    /// Any integer form whose value fits.
    std::int64_t ReadInteger();
    std::int32_t ReadInt32();
    std::uint64_t ReadUnsigned();
    /// Of either width, or an integer.
    double ReadFloat();
    std::string ReadString();
    /// A view into the bytes being read.
    std::span<const std::uint8_t> ReadBinary();
    std::uint32_t ReadArrayHeader();
    std::uint32_t ReadMapHeader();
    Extension ReadExtension();
    Timestamp ReadTimestamp();
    /// Passes over the next value, with everything inside it, however deep.
    void Skip();
    /// The bytes of the next value, with everything inside it, and passes over them.
    std::span<const std::uint8_t> ReadRaw();

private:
    friend class NestingStep;

    /// The first byte of a value and what follows it up to its body: a body's length, or an array's or map's count.
    struct Header {
        Type type = Type::Nil;
        std::uint8_t code = 0;
        std::uint64_t size = 0;
        std::int8_t extensionType = 0;
    };

    Header ReadHeader();
    Header PeekHeader() const;
    Header Expect(Type type);
    /// The integer's bits and whether they are to be read as signed.
    std::pair<std::uint64_t, bool> ReadIntegerBits();
    std::span<const std::uint8_t> Take(std::uint64_t count);
    std::uint64_t TakeBigEndian(int width);
    /// Runs a read that either completes or leaves the reader as it was.
    template <class Read>
    auto Atomically(Read read);

    std::span<const std::uint8_t> rest;
    int maxDepth;
    int depth = 0;
};

} // namespace Engine::MessagePack
