#include "engine/platform/Files.h"

#include "engine/core/Log.h"
#include "engine/platform/FileDescriptor.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <cerrno>
#include <optional>
#include <system_error>

namespace Engine::Files {

namespace {

using std::filesystem::path;

/// A failure whose own text tells all: the system's text for its code would name another fault, such as "Too many
/// levels of symbolic links" for a link that is refused.
class Refusal : public std::system_error {
public:
    Refusal(std::errc code, std::string text) : std::system_error(std::make_error_code(code)), text(std::move(text)) {}
    const char* what() const noexcept override { return text.c_str(); }

private:
    std::string text;
};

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

std::string_view KindOf(mode_t mode)
{
    return S_ISLNK(mode)    ? "a link"
           : S_ISDIR(mode)  ? "a folder"
           : S_ISFIFO(mode) ? "a pipe"
           : S_ISSOCK(mode) ? "a socket"
                            : "a device";
}

/// The first of "<file>.damaged", "<file>.damaged-2", ... that names nothing, not even a broken link.
path UnusedAsideName(const path& file)
{
    path aside = path(file) += ".damaged";
    for (int attempt = 2; std::filesystem::exists(std::filesystem::symlink_status(aside)); ++attempt)
        aside = path(file) += ".damaged-" + std::to_string(attempt);
    return aside;
}

/// A folder in which files are made and renamed by their names alone. Shown is its path as the messages name it. It is
/// held open only as a place, which needs no permission to read it, as a write by the path would need none.
struct OpenFolder {
    FileDescriptor descriptor;
    path shown;
};

/// The folder, made when it is missing. Links on the way to it are followed.
OpenFolder OpenMaking(const path& folder)
{
    constexpr int Flags = O_PATH | O_DIRECTORY;
    FileDescriptor opened(folder, Flags);
    if (!opened.IsOpen() && errno == ENOENT) {
        std::filesystem::create_directories(folder);
        opened = FileDescriptor(folder, Flags);
    }
    if (!opened.IsOpen())
        Fail("write in", folder);
    return {std::move(opened), folder};
}

/// The folder below the open one, made when it is missing, and refused when a link or anything but a folder stands at
/// its name.
OpenFolder OpenBelow(const OpenFolder& above, const path& name, const path& file)
{
    const path shown = above.shown / name;
    if (name.empty() || name == "." || name == ".." || name.has_root_path())
        throw std::invalid_argument(fmt::format("{} does not lie inside {}", file.string(), above.shown.string()));
    constexpr int Flags = O_PATH | O_DIRECTORY | O_NOFOLLOW;
    FileDescriptor opened(above.descriptor, name, Flags);
    if (!opened.IsOpen() && errno == ENOENT && mkdirat(above.descriptor.Number(), name.c_str(), 0755) != 0 &&
        errno != EEXIST)
        Fail("make the folder", shown);
    if (!opened.IsOpen())
        opened = FileDescriptor(above.descriptor, name, Flags);
    if (opened.IsOpen())
        return {std::move(opened), shown};
    const int error = errno;
    if (const std::optional<std::string_view> kind = NotAFile(shown); kind && *kind != "a folder")
        throw Refusal(std::errc::not_a_directory,
                      *kind == "a link" ? fmt::format("cannot write {}: {} is a link, which is not followed out of {}",
                                                      file.string(), shown.string(), above.shown.string())
                                        : fmt::format("cannot write {}: {} is {}, not a folder", file.string(),
                                                      shown.string(), *kind));
    errno = error;
    Fail("write", file);
}

/// Makes the file anew in the folder and writes it whole; whatever stood at its name, a link included, is removed first
/// and never written through.
void WriteNewIn(const OpenFolder& folder, const path& name, std::string_view contents, bool sync)
{
    const path shown = folder.shown / name;
    constexpr int Flags = O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW;
    FileDescriptor output(folder.descriptor, name, Flags);
    if (!output.IsOpen() && errno == EEXIST) {
        if (unlinkat(folder.descriptor.Number(), name.c_str(), 0) != 0 && errno != ENOENT)
            Fail("write", shown);
        output = FileDescriptor(folder.descriptor, name, Flags);
    }
    if (!output.IsOpen())
        Fail("write", shown);
    while (!contents.empty()) {
        const ssize_t written = write(output.Number(), contents.data(), contents.size());
        if (written >= 0)
            contents.remove_prefix(written);
        else if (errno != EINTR)
            Fail("write", shown);
    }
    if (sync && fsync(output.Number()) != 0)
        Fail("sync", shown);
}

/// A folder at the name of a file that the program makes for itself (a temporary file, a backup, a mark) would stop
/// every write that needs the name, in this run and every later one: it is renamed aside, as a damaged file is, with a
/// line.
void SetAsideFolderAt(const OpenFolder& folder, const path& temporary)
{
    const int descriptor = folder.descriptor.Number();
    struct stat status {};
    if (fstatat(descriptor, temporary.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(status.st_mode))
        return;
    const path shown = folder.shown / temporary;
    const path aside = UnusedAsideName(shown);
    if (renameat(descriptor, temporary.c_str(), descriptor, aside.filename().c_str()) != 0)
        Fail("set aside the folder", shown);
    Log::Warning("[Files] A folder stood at {}, which names a file of the program's own; it is kept as {}",
                 shown.string(), aside.string());
}

/// Writes the temporary file anew and renames it over the file, both in the folder; a failure leaves no temporary file.
void ReplaceIn(const OpenFolder& folder, const path& name, const path& temporary, std::string_view contents, bool sync)
{
    const int descriptor = folder.descriptor.Number();
    SetAsideFolderAt(folder, temporary);
    try {
        WriteNewIn(folder, temporary, contents, sync);
        if (renameat(descriptor, temporary.c_str(), descriptor, name.c_str()) != 0)
            Fail("replace", folder.shown / name);
    } catch (...) {
        unlinkat(descriptor, temporary.c_str(), 0);
        throw;
    }
}

path Suffixed(const path& name, std::string_view suffix)
{
    return path(name) += suffix;
}

/// Writes the file beside its target and renames it over the target. For a file that is no link, the caller may name
/// the temporary file.
void ReplaceThroughLinks(const path& link, std::string_view contents, bool sync, const path* temporaryOfTheName)
{
    const path file = ResolveLinks(link);
    const path temporary =
        temporaryOfTheName && file == link ? temporaryOfTheName->filename() : Suffixed(file.filename(), ".tmp");
    ReplaceIn(OpenMaking(FolderOf(file)), file.filename(), temporary, contents, sync);
}

} // namespace

std::optional<std::string> Read(const path& file, std::uintmax_t mostBytes, Links links)
{
    // Opened without waiting, for a pipe would wait for a writer; what it is, is told at once below.
    const FileDescriptor input(file, O_RDONLY | O_NONBLOCK | (links == Links::Refuse ? O_NOFOLLOW : 0));
    if (!input.IsOpen() && errno == ENOENT)
        return std::nullopt;
    if (!input.IsOpen() && errno == ELOOP && links == Links::Refuse)
        throw Refusal(std::errc::too_many_symbolic_link_levels,
                      fmt::format("cannot read {}, which is a link, not a file", file.string()));
    struct stat status {};
    if (!input.IsOpen() || fstat(input.Number(), &status) != 0)
        Fail("read", file);
    if (!S_ISREG(status.st_mode))
        throw Refusal(S_ISDIR(status.st_mode) ? std::errc::is_a_directory : std::errc::invalid_argument,
                      fmt::format("cannot read {}, which is {}, not a file", file.string(), KindOf(status.st_mode)));
    const auto tooLong = [&] {
        return Refusal(std::errc::file_too_large,
                       fmt::format("cannot read {}, which is longer than the {} bytes that it may hold", file.string(),
                                   mostBytes));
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

void WriteNew(const path& file, std::string_view contents, bool sync)
{
    const OpenFolder folder = OpenMaking(FolderOf(file));
    SetAsideFolderAt(folder, file.filename());
    WriteNewIn(folder, file.filename(), contents, sync);
}

void Replace(const path& file, std::string_view contents)
{
    ReplaceThroughLinks(file, contents, false, nullptr);
}

void ReplaceInside(const path& folder, const path& name, std::string_view contents)
{
    const path file = folder / name;
    OpenFolder below = OpenMaking(folder);
    for (const path& part : name.parent_path())
        below = OpenBelow(below, part, file);
    if (!name.has_filename())
        throw std::invalid_argument(fmt::format("{} names no file", file.string()));
    ReplaceIn(below, name.filename(), Suffixed(name.filename(), ".tmp"), contents, false);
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
    const OpenFolder folder = OpenMaking(FolderOf(file));
    SetAsideFolderAt(folder, file.filename());
    ReplaceIn(folder, file.filename(), Suffixed(file.filename(), ".new"), contents, true);
}

void SetAsideAFolderAt(const path& file)
{
    std::error_code error;
    if (std::filesystem::is_directory(std::filesystem::symlink_status(file, error)))
        SetAsideFolderAt(OpenMaking(FolderOf(file)), file.filename());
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

path KeepAside(const path& file)
{
    const path aside = UnusedAsideName(file);
    std::error_code error;
    // Beside the link, never beside what it names, which may be outside the folder.
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(file, error))) {
        std::filesystem::create_symlink(std::filesystem::read_symlink(file), aside);
        return aside;
    }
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

std::optional<std::string_view> NotAFile(const path& file)
{
    struct stat status {};
    if (lstat(file.c_str(), &status) != 0 || S_ISREG(status.st_mode))
        return std::nullopt;
    return KindOf(status.st_mode);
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
