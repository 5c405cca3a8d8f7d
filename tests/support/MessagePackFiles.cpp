/*
 * Walks the entries of a stored MessagePack map in order until one key matches, and copies that
 * value's bytes undecoded.
 */
#include "support/MessagePackFiles.h"

#include "engine/core/MessagePack.h"
#include "engine/platform/Files.h"

namespace Testing {

std::vector<std::uint8_t> StoredMapEntry(const std::filesystem::path& file, std::string_view key)
{
    const auto contents = Engine::Files::Read(file).value_or("");
    const std::vector<std::uint8_t> bytes(contents.begin(), contents.end());
    if (bytes.empty())
        return {};
    Engine::MessagePack::Reader reader(bytes);
    for (std::uint32_t left = reader.ReadMapHeader(); left > 0; --left) {
        const bool found = reader.ReadString() == key;
        // Read even when the key differs, because the reader must get past the value to reach the
        // next key.
        const auto raw = reader.ReadRaw();
        if (found)
            return {raw.begin(), raw.end()};
    }
    return {};
}

} // namespace Testing
