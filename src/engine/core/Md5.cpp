#include "engine/core/Md5.h"

#include <bit>
#include <cstring>
#include <utility>

namespace Engine {

namespace {

constexpr std::size_t BlockSize = 64;

/// The additive constants: the integer part of 2^32 times the absolute sine of 1 to 64.
constexpr std::array<std::uint32_t, 64> Sines{
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

/// The left rotations of each round, four a round.
constexpr std::array<int, 16> Shifts{7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21};

std::uint32_t LittleEndianWord(const std::uint8_t* bytes)
{
    return std::uint32_t{bytes[0]} | std::uint32_t{bytes[1]} << 8 | std::uint32_t{bytes[2]} << 16 |
           std::uint32_t{bytes[3]} << 24;
}

/// The word of the block that a step adds.
constexpr int WordOf(int step)
{
    const int round = step / 16;
    return round == 0 ? step : round == 1 ? (5 * step + 1) % 16 : round == 2 ? (3 * step + 5) % 16 : 7 * step % 16;
}

/// The round's function of three of the four state words, added to the sum of the step's other terms. Each is
/// written so that as little as possible waits for b, the word that the step before has just made: that chain of
/// steps is the whole cost of the hash. The second round's two halves never share a bit, so they are added rather
/// than joined, and the half without b joins the sum early.
template <int Round>
std::uint32_t AddMixed(std::uint32_t sum, std::uint32_t b, std::uint32_t c, std::uint32_t d)
{
    if constexpr (Round == 0)
        return sum + (d ^ (b & (c ^ d)));
    else if constexpr (Round == 1)
        return sum + (c & ~d) + (d & b);
    else if constexpr (Round == 2)
        return sum + (b ^ (c ^ d));
    else
        return sum + (c ^ (b | ~d));
}

template <int Step>
void MixStep(std::array<std::uint32_t, 4>& v, const std::array<std::uint32_t, 16>& words)
{
    constexpr int Round = Step / 16;
    auto& [a, b, c, d] = v;
    const std::uint32_t sum = AddMixed<Round>(a + Sines[Step] + words[WordOf(Step)], b, c, d);
    const std::uint32_t rotated = std::rotl(sum, Shifts[4 * Round + Step % 4]);
    a = d;
    d = c;
    c = b;
    b += rotated;
}

/// The 64 steps, each with its round, word and rotation known to the compiler: the hash of a save is most of its cost.
template <std::size_t... Steps>
void MixSteps(std::array<std::uint32_t, 4>& v, const std::array<std::uint32_t, 16>& words,
              std::index_sequence<Steps...>)
{
    (MixStep<Steps>(v, words), ...);
}

} // namespace

Md5::Digest Md5::Of(std::span<const std::uint8_t> bytes)
{
    Md5 hasher;
    hasher.Update(bytes);
    return hasher.Finish();
}

Md5::Digest Md5::Of(std::string_view text)
{
    Md5 hasher;
    hasher.Update(text);
    return hasher.Finish();
}

void Md5::Update(std::string_view text)
{
    Update({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

void Md5::Update(std::span<const std::uint8_t> bytes)
{
    std::size_t filled = length % BlockSize;
    length += bytes.size();
    // Whole blocks are mixed where they lie; only a block's pieces are gathered first.
    for (; filled == 0 && bytes.size() >= BlockSize; bytes = bytes.subspan(BlockSize))
        Mix(bytes.data());
    while (!bytes.empty()) {
        const std::size_t taken = std::min(BlockSize - filled, bytes.size());
        std::memcpy(pending.data() + filled, bytes.data(), taken);
        bytes = bytes.subspan(taken);
        filled += taken;
        if (filled == BlockSize) {
            Mix(pending.data());
            filled = 0;
        }
    }
}

Md5::Digest Md5::Finish()
{
    const std::uint64_t bits = length * 8;
    // A one bit, zeros up to 56 bytes into a block, then the length in bits.
    std::array<std::uint8_t, BlockSize + 8> padding{0x80};
    const std::size_t filled = length % BlockSize;
    Update(std::span(padding).first((filled < 56 ? 56 : 120) - filled));
    std::array<std::uint8_t, 8> lengthBytes;
    for (int i = 0; i < 8; ++i)
        lengthBytes[i] = static_cast<std::uint8_t>(bits >> 8 * i);
    Update(lengthBytes);

    Digest digest;
    for (int word = 0; word < 4; ++word)
        for (int i = 0; i < 4; ++i)
            digest[4 * word + i] = static_cast<std::uint8_t>(state[word] >> 8 * i);
    *this = Md5();
    return digest;
}

void Md5::Mix(const std::uint8_t* block)
{
    std::array<std::uint32_t, 16> words;
    for (int i = 0; i < 16; ++i)
        words[i] = LittleEndianWord(block + 4 * i);

    std::array<std::uint32_t, 4> mixed = state;
    MixSteps(mixed, words, std::make_index_sequence<64>());
    for (int i = 0; i < 4; ++i)
        state[i] += mixed[i];
}

} // namespace Engine
