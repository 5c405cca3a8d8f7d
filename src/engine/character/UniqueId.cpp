#include "engine/character/UniqueId.h"

namespace Engine {

std::int32_t StableHash(std::string_view text)
{
    // FNV-1a: short, well spread, and defined to the bit.
    std::uint32_t hash = 2166136261u;
    for (const char letter : text)
        hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619u;
    return static_cast<std::int32_t>(hash);
}

} // namespace Engine
