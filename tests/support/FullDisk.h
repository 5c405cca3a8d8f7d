#pragma once

#include <sys/resource.h>

#include <csignal>

namespace Testing {

/// While it lives, a write fails once its file has reached that size, as on a disk that fills; at 0, every write fails.
class FullDisk {
public:
    explicit FullDisk(rlim_t bytes) : oldHandler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &oldLimit);
        const rlimit limit{bytes, oldLimit.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }

    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &oldLimit);
        std::signal(SIGXFSZ, oldHandler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    sighandler_t oldHandler;
    rlimit oldLimit{};
};

} // namespace Testing
