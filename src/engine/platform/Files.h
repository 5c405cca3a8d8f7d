#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Whole-file reads and writes. A failure throws std::system_error, naming the file.
namespace Engine::Files {

/// Nothing when the file does not exist.
std::optional<std::string> Read(const std::filesystem::path& path);
/// Writes a new temporary file beside the file and renames it over the file, so that a kill at any moment leaves the
/// old file or the new one. A file that is a symbolic link is replaced at its target, and the link stays. Missing
/// folders are made.
void Replace(const std::filesystem::path& path, std::string_view contents);
/// Replace, waiting until the new file is on the disk before it takes the old one's place: slower, but even a power
/// cut leaves a whole file.
void ReplaceDurably(const std::filesystem::path& path, std::string_view contents);
/// Waits until the file and its folder entry are on the disk; does nothing for a missing file.
void Sync(const std::filesystem::path& path);
/// Renames a damaged file (a link's target) to an unused name beside it, which is returned.
std::filesystem::path SetAside(const std::filesystem::path& path);
/// Gives a damaged file (a link's target) a second, unused name beside it, which is returned, and leaves it in place,
/// so that nothing is lost if the game ends before a Replace supersedes it.
std::filesystem::path KeepAside(const std::filesystem::path& path);
/// Where a chain of symbolic links ends: the path itself when it is no link. Throws for a loop.
std::filesystem::path ResolveLinks(const std::filesystem::path& path);

} // namespace Engine::Files
