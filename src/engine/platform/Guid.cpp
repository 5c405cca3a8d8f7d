#include "engine/platform/Guid.h"

#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"

#include <fmt/format.h>

#include <random>

namespace Engine {

std::string NewGuid()
{
    std::random_device entropy;
    const auto bits = [&entropy](int count) { return entropy() >> (32 - count); };
    // The fixed bits mark it as a random GUID: version 4, variant 1.
    return fmt::format("{:08x}-{:04x}-4{:03x}-{:04x}-{:04x}{:08x}", bits(32), bits(16), bits(12), 0x8000 | bits(14),
                       bits(16), bits(32));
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
