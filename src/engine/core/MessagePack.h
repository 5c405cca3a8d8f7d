#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

/// MessagePack, value by value.
namespace Engine::MessagePack {

/// Data that ends early, or a value read as a type that it does not have.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An instant, counted from the start of 1970 in UTC.
struct Timestamp {
    std::int64_t seconds = 0;
    std::uint32_t nanoseconds = 0;
};

/// Writes each value in its shortest form.
class Writer {
public:
    void WriteNil();
    /// Always as a 32-bit float, a whole number too.
    void WriteFloat(float value);
    void WriteString(std::string_view text);
    void WriteTimestamp(Timestamp time);
    /// So many values follow.
    void WriteArrayHeader(std::uint32_t count);

    const std::vector<std::uint8_t>& Bytes() const { return bytes; }

private:
    void Put(std::uint8_t code, std::uint64_t value = 0, int width = 0);
    void PutBigEndian(std::uint64_t value, int width);

    std::vector<std::uint8_t> bytes;
};

/// Reads from bytes that outlive it. Every operation throws Error for bad data.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : rest(bytes) {}

    bool AtEnd() const { return rest.empty(); }
    bool NextIsFloat() const;
    /// Takes the next value if it is nil.
    bool TryReadNil();
    /// Of either width.
    double ReadFloat();
    std::string ReadString();
    Timestamp ReadTimestamp();
    std::uint32_t ReadArrayHeader();

private:
    std::uint8_t Peek() const;
    std::span<const std::uint8_t> Take(std::uint64_t count);
    std::uint64_t TakeBigEndian(int width);

    std::span<const std::uint8_t> rest;
};

} // namespace Engine::MessagePack
