#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole-file reads and writes. A failure throws std::system_error, naming the file.
namespace Engine::Files {

/// Nothing when the file does not exist.
std::optional<std::string> Read(const std::filesystem::path& path);
/// Writes a temporary file and renames it, so that a kill at any moment leaves the old file or the new one.
/// Missing folders are made.
void Replace(const std::filesystem::path& path, std::string_view contents);
/// Waits until the file and its folder entry are on the disk; does nothing for a missing file.
void Sync(const std::filesystem::path& path);
/// Renames a damaged file to an unused name beside it, which is returned.
std::filesystem::path SetAside(const std::filesystem::path& path);

} // namespace Engine::Files
