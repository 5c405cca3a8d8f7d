#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace Engine {

/// The MD5 message digest (RFC 1321), fed in pieces. Good for telling changed data, not for security.
class Md5 {
public:
    using Digest = std::array<std::uint8_t, 16>;

    /// The digest of bytes given whole.
    static Digest Of(std::span<const std::uint8_t> bytes);
    static Digest Of(std::string_view text);

    void Update(std::span<const std::uint8_t> bytes);
    void Update(std::string_view text);
    /// The digest of everything fed since the start; the hasher then starts over.
    Digest Finish();

private:
    void Mix(const std::uint8_t* block);

    std::array<std::uint32_t, 4> state = InitialState;
    std::array<std::uint8_t, 64> pending{};
    std::uint64_t length = 0;

    static constexpr std::array<std::uint32_t, 4> InitialState{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
};

} // namespace Engine
