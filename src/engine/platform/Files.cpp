#include "engine/platform/Files.h"

#include "engine/platform/FileDescriptor.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <cerrno>
#include <optional>
#include <system_error>

namespace Engine::Files {

namespace {

using std::filesystem::path;

[[noreturn]] void Fail(std::string_view action, const path& file)
{
    const int error = errno;
    throw std::system_error(error, std::generic_category(), "cannot " + std::string(action) + " " + file.string());
}

/// As many links as the system itself follows before it calls the chain a loop.
constexpr int MostLinksInAChain = 40;

path FolderOf(const path& file)
{
    return file.has_parent_path() ? file.parent_path() : ".";
}

/// After an open of a new file failed: makes room for it when that was the cause, and tells whether it did. What
/// stands in its place, a link included, is removed; a missing folder is made.
bool MadeRoomFor(const path& file)
{
    if (errno == EEXIST) {
        if (unlink(file.c_str()) != 0 && errno != ENOENT)
            Fail("write", file);
        return true;
    }
    if (errno == ENOENT || errno == ENOTDIR) {
        std::filesystem::create_directories(FolderOf(file));
        return true;
    }
    return false;
}

/// The first of "<file>.damaged", "<file>.damaged-2", ... that names nothing, not even a broken link.
path UnusedAsideName(const path& file)
{
    path aside = path(file) += ".damaged";
    for (int attempt = 2; std::filesystem::exists(std::filesystem::symlink_status(aside)); ++attempt)
        aside = path(file) += ".damaged-" + std::to_string(attempt);
    return aside;
}

/// What kind of thing the status is, when it is not a regular file.
std::string_view KindOf(mode_t mode)
{
    return S_ISDIR(mode) ? "a folder" : S_ISFIFO(mode) ? "a pipe" : S_ISSOCK(mode) ? "a socket" : "a device";
}

/// Writes the temporary file anew and renames it over the file; a failure leaves no temporary file.
void WriteAndRename(const path& temporary, const path& file, std::string_view contents, bool sync)
{
    try {
        WriteNew(temporary, contents, sync);
        if (rename(temporary.c_str(), file.c_str()) != 0)
            Fail("replace", file);
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
}

/// Writes the file beside its target and renames it over the target. For a file that is no link, the caller may name
/// the temporary file.
void ReplaceThroughLinks(const path& link, std::string_view contents, bool sync, const path* temporaryOfTheName)
{
    const path file = ResolveLinks(link);
    const path temporary = temporaryOfTheName && file == link ? *temporaryOfTheName : path(file) += ".tmp";
    WriteAndRename(temporary, file, contents, sync);
}

} // namespace

std::optional<std::string> Read(const path& file, std::uintmax_t mostBytes, Links links)
{
    // Opened without waiting, for a pipe would wait for a writer; what it is, is told at once below.
    const FileDescriptor input(file, O_RDONLY | O_NONBLOCK | (links == Links::Refuse ? O_NOFOLLOW : 0));
    if (!input.IsOpen() && errno == ENOENT)
        return std::nullopt;
    if (!input.IsOpen() && errno == ELOOP && links == Links::Refuse)
        throw std::system_error(std::make_error_code(std::errc::too_many_symbolic_link_levels),
                                fmt::format("cannot read {}, which is a link, not a file", file.string()));
    struct stat status {};
    if (!input.IsOpen() || fstat(input.Number(), &status) != 0)
        Fail("read", file);
    if (!S_ISREG(status.st_mode))
        throw std::system_error(
            std::make_error_code(S_ISDIR(status.st_mode) ? std::errc::is_a_directory : std::errc::invalid_argument),
            fmt::format("cannot read {}, which is {}, not a file", file.string(), KindOf(status.st_mode)));
    const auto tooLong = [&] {
        return std::system_error(std::make_error_code(std::errc::file_too_large),
                                 fmt::format("cannot read {}, which is longer than the {} bytes that it may hold",
                                             file.string(), mostBytes));
    };
    if (static_cast<std::uintmax_t>(status.st_size) > mostBytes)
        throw tooLong();

    std::string contents;
    contents.reserve(static_cast<std::size_t>(status.st_size));
    char buffer[1 << 16];
    while (const ssize_t count = read(input.Number(), buffer, sizeof buffer)) {
        if (count > 0)
            contents.append(buffer, count);
        else if (errno != EINTR)
            Fail("read", file);
        // A file that grows while it is read.
        if (contents.size() > mostBytes)
            throw tooLong();
    }
    return contents;
}

// The place and its folder are looked at only when the file cannot be made without that, rather than before every
// write: a file written again and again finds its folder there and nothing in its place.
void WriteNew(const path& file, std::string_view contents, bool sync)
{
    constexpr int Flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW;
    std::optional<FileDescriptor> output(std::in_place, file, Flags);
    if (!output->IsOpen() && MadeRoomFor(file))
        output.emplace(file, Flags);
    if (!output->IsOpen())
        Fail("write", file);
    while (!contents.empty()) {
        const ssize_t written = write(output->Number(), contents.data(), contents.size());
        if (written >= 0)
            contents.remove_prefix(written);
        else if (errno != EINTR)
            Fail("write", file);
    }
    if (sync && fsync(output->Number()) != 0)
        Fail("sync", file);
}

void Replace(const path& file, std::string_view contents)
{
    ReplaceThroughLinks(file, contents, false, nullptr);
}

void Replace(const path& file, std::string_view contents, const path& temporary)
{
    ReplaceThroughLinks(file, contents, false, &temporary);
}

void ReplaceDurably(const path& file, std::string_view contents)
{
    ReplaceThroughLinks(file, contents, true, nullptr);
}

void ReplaceCompanion(const path& file, std::string_view contents)
{
    WriteAndRename(path(file) += ".new", file, contents, true);
}

void Sync(const path& file)
{
    for (const path& entry : {file, FolderOf(ResolveLinks(file))}) {
        const FileDescriptor descriptor(entry, O_RDONLY);
        // A folder of the path that is no folder leaves the file as missing as a folder that is not there.
        if (!descriptor.IsOpen() && (errno == ENOENT || errno == ENOTDIR))
            return;
        if (!descriptor.IsOpen() || fsync(descriptor.Number()) != 0)
            Fail("sync", entry);
    }
}

path SetAside(const path& file)
{
    const path aside = UnusedAsideName(file);
    std::filesystem::rename(file, aside);
    return aside;
}

path KeepAside(const path& link)
{
    const path file = ResolveLinks(link);
    const path aside = UnusedAsideName(file);
    std::error_code error;
    std::filesystem::create_hard_link(file, aside, error);
    if (!error)
        return aside;
    // A file system without hard links: a copy, never left half made.
    try {
        std::filesystem::copy_file(file, aside);
    } catch (...) {
        std::filesystem::remove(aside, error);
        throw;
    }
    return aside;
}

path ResolveLinks(const path& link)
{
    path file = link;
    for (int links = 0;; ++links) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(file, error)))
            return file;
        if (links == MostLinksInAChain) {
            errno = ELOOP;
            Fail("follow the links of", link);
        }
        const path target = std::filesystem::read_symlink(file);
        file = target.is_absolute() ? target : FolderOf(file) / target;
    }
}

} // namespace Engine::Files
