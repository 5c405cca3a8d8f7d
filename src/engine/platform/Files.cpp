#include "engine/platform/Files.h"

#include "engine/platform/FileDescriptor.h"

#include <cerrno>
#include <system_error>

namespace Engine::Files {

namespace {

using std::filesystem::path;

[[noreturn]] void Fail(std::string_view action, const path& file)
{
    const int error = errno;
    throw std::system_error(error, std::generic_category(), "cannot " + std::string(action) + " " + file.string());
}

void Write(const path& file, std::string_view contents)
{
    const FileDescriptor output(file, O_WRONLY | O_CREAT | O_TRUNC);
    if (!output.IsOpen())
        Fail("write", file);
    while (!contents.empty()) {
        const ssize_t written = write(output.Number(), contents.data(), contents.size());
        if (written >= 0)
            contents.remove_prefix(written);
        else if (errno != EINTR)
            Fail("write", file);
    }
}

path FolderOf(const path& file)
{
    return file.has_parent_path() ? file.parent_path() : ".";
}

} // namespace

std::optional<std::string> Read(const path& file)
{
    const FileDescriptor input(file, O_RDONLY);
    if (!input.IsOpen() && errno == ENOENT)
        return std::nullopt;
    if (!input.IsOpen())
        Fail("read", file);

    std::string contents;
    char buffer[1 << 16];
    while (const ssize_t count = read(input.Number(), buffer, sizeof buffer)) {
        if (count > 0)
            contents.append(buffer, count);
        else if (errno != EINTR)
            Fail("read", file);
    }
    return contents;
}

void Replace(const path& file, std::string_view contents)
{
    std::filesystem::create_directories(FolderOf(file));
    const path temporary = path(file) += ".tmp";
    try {
        Write(temporary, contents);
        if (rename(temporary.c_str(), file.c_str()) != 0)
            Fail("replace", file);
    } catch (...) {
        unlink(temporary.c_str());
        throw;
    }
}

void Sync(const path& file)
{
    for (const path& entry : {file, FolderOf(file)}) {
        const FileDescriptor descriptor(entry, O_RDONLY);
        if (!descriptor.IsOpen() && errno == ENOENT)
            return;
        if (!descriptor.IsOpen() || fsync(descriptor.Number()) != 0)
            Fail("sync", entry);
    }
}

path SetAside(const path& file)
{
    path aside = path(file) += ".damaged";
    for (int attempt = 2; std::filesystem::exists(aside); ++attempt)
        aside = path(file) += ".damaged-" + std::to_string(attempt);
    std::filesystem::rename(file, aside);
    return aside;
}

} // namespace Engine::Files
