#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <utility>

namespace Engine {

/// An open file or folder that closes itself. Opening may fail, which leaves errno set.
class FileDescriptor {
public:
    FileDescriptor(const std::filesystem::path& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, 0644))
    {
    }
    /// Opens the name in an open folder, so that no link on the way to the folder is looked up again.
    FileDescriptor(const FileDescriptor& folder, const std::filesystem::path& name, int flags)
        : number(openat(folder.Number(), name.c_str(), flags | O_CLOEXEC, 0644))
    {
    }
    FileDescriptor(FileDescriptor&& other) noexcept : number(std::exchange(other.number, -1)) {}
    FileDescriptor& operator=(FileDescriptor&& other) noexcept
    {
        std::swap(number, other.number);
        return *this;
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor()
    {
        if (IsOpen())
            close(number);
    }

    bool IsOpen() const { return number >= 0; }
    int Number() const { return number; }

private:
    int number;
};

} // namespace Engine
