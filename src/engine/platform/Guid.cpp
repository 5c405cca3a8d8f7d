#include "engine/platform/Guid.h"

#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"

#include <fmt/format.h>

#include <random>

namespace Engine {

namespace {

std::string FormatGuid(std::uint64_t high, std::uint64_t low)
{
    // The fixed bits mark it as a random GUID: version 4, variant 1.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:012x}", high >> 32, (high >> 16) & 0xFFFF, high & 0xFFF,
                       0x8000 | (low >> 50), low & 0xFFFF'FFFF'FFFF);
}

} // namespace

std::string NewGuid()
{
    std::random_device entropy;
    const auto bits64 = [&entropy] { return std::uint64_t{entropy()} << 32 | entropy(); };
    const std::uint64_t high = bits64();
    return FormatGuid(high, bits64());
}

std::string NewGuid(RandomStream& random)
{
    const std::uint64_t high = random.NextBits();
    return FormatGuid(high, random.NextBits());
}

std::string StoredGuid(std::string_view preferenceKey)
{
    std::string id = Preferences::GetString(preferenceKey);
    if (Trim(id).empty()) {
        id = NewGuid();
        Preferences::SetString(preferenceKey, id);
        // An identity that a crash could lose would orphan whatever is filed under it.
        Preferences::Save();
    }
    return id;
}

} // namespace Engine
