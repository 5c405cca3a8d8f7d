#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

namespace Engine {

/// An open file that closes itself. Opening may fail, which leaves errno set.
class FileDescriptor {
public:
    FileDescriptor(const std::filesystem::path& path, int flags) : number(open(path.c_str(), flags | O_CLOEXEC, 0644))
    {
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
