#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

/// Whole-file reads and writes: the one way in which the program writes a file. A failure throws std::system_error,
/// naming the file.
///
/// A symbolic link at the name of a file that the player keeps, such as a save, is the player's choice and is followed,
/// until what it leads to is found damaged: then the link itself is set aside (SetAside, KeepAside), and what it leads
/// to is left as it was. One at the name of a file that the program makes beside it (a temporary file, a backup, a
/// damaged copy) never is: it is replaced or renamed itself, so that no write reaches through it. Nor is one at a name
/// that the program keeps for itself inside a folder (a record, a report; see ReplaceInside), for nothing outside the
/// folder is the program's to change.
namespace Engine::Files {

/// No bound on the length of a file that is read.
constexpr std::uintmax_t AnyLength = std::numeric_limits<std::uintmax_t>::max();

/// Whether a read goes through a symbolic link at the file's name, or refuses it as something that is not a file.
enum class Links { Follow, Refuse };

/// Nothing when the file does not exist. Something that is not a regular file (a folder, a pipe, a device, a link that
/// is refused) is refused at once, without waiting on it, and so is a file longer than mostBytes, before any of it is
/// read: both throw, the second with std::errc::file_too_large.
std::optional<std::string> Read(const std::filesystem::path& path, std::uintmax_t mostBytes = AnyLength,
                                Links links = Links::Follow);
/// Makes a file of the program's own anew and writes it whole: whatever stood in its place, a link included, is removed
/// first and never written through, and a folder is set aside as SetAsideAFolderAt does. Missing folders are made; with
/// sync, it waits until the file is on the disk.
void WriteNew(const std::filesystem::path& path, std::string_view contents, bool sync = false);
/// Writes a new temporary file beside the file and renames it over the file, so that a kill at any moment leaves the
/// old file or the new one. A file that is a symbolic link is replaced at its target, and the link stays. Missing
/// folders are made.
void Replace(const std::filesystem::path& path, std::string_view contents);
/// Replaces a file that the program keeps for itself at a name of its own below the folder, such as
/// "Reports/today.md", as Replace does, but leaves everything outside the folder as it was. The folder is the user's
/// choice and may be a link; no part of the name is followed: a link at the file's name is replaced itself, and one at
/// a folder's name is refused. Missing folders are made.
void ReplaceInside(const std::filesystem::path& folder, const std::filesystem::path& name, std::string_view contents);
/// Replace, with the temporary file at a name of the caller's, in the same folder, when the file is no link.
void Replace(const std::filesystem::path& path, std::string_view contents, const std::filesystem::path& temporary);
/// Replace, waiting until the new file is on the disk before it takes the old one's place: slower, but even a power
/// cut leaves a whole file.
void ReplaceDurably(const std::filesystem::path& path, std::string_view contents);
/// Replaces a file that the program keeps beside another, such as a backup, durably: written whole as "<path>.new" and
/// renamed over the path. A link at either name is replaced itself, never followed, and a folder is set aside as
/// SetAsideAFolderAt does.
void ReplaceCompanion(const std::filesystem::path& path, std::string_view contents);
/// A folder at the name of a file that the program makes for itself, such as a backup or a mark, would stop every write
/// of it in every run: it is renamed aside, as a damaged file is, with a line. Does nothing for anything else.
void SetAsideAFolderAt(const std::filesystem::path& path);
/// Waits until the file and its folder entry are on the disk; does nothing for a missing file.
void Sync(const std::filesystem::path& path);
/// Renames a damaged file to an unused name beside it, which is returned. A link is renamed itself, not its target.
std::filesystem::path SetAside(const std::filesystem::path& path);
/// Gives a damaged file a second, unused name beside it, which is returned, and leaves it in place, so that nothing is
/// lost if the game ends before a Replace supersedes it. A link gets a second link, to the same target, beside itself:
/// nothing is made beside its target, and the caller replaces the link itself (ReplaceInside), so that what it leads to
/// stays as it was, as a link that SetAside renames does.
std::filesystem::path KeepAside(const std::filesystem::path& path);
/// What stands at the name, when it is something other than a regular file or nothing: "a link", "a folder", "a pipe",
/// "a socket" or "a device".
std::optional<std::string_view> NotAFile(const std::filesystem::path& path);
/// Where a chain of symbolic links ends: the path itself when it is no link. Throws for a loop.
std::filesystem::path ResolveLinks(const std::filesystem::path& path);

} // namespace Engine::Files
