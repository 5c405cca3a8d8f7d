#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace Testing {

/// The value of one entry of a file that holds a MessagePack map, as it is stored; empty when there is no file or no
/// such entry.
std::vector<std::uint8_t> StoredMapEntry(const std::filesystem::path& file, std::string_view key);

} // namespace Testing
