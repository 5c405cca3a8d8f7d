#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Testing {

/// The real `vardello` program in a process of its own, without a display. It is killed if it outlives this object.
class Program {
public:
    /// What it prints goes to the log file. It inherits no environment; variables are given as "NAME=value". Unless
    /// they name one, its cache folder (XDG_CACHE_HOME) is one beside the log.
    Program(std::vector<std::string> arguments, std::filesystem::path log, std::vector<std::string> variables = {});
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program();

    pid_t Id() const { return process; }
    void Signal(int signal) const;
    /// Waits for its end: the exit status, or 128 plus the signal that killed it.
    int Wait();
    /// What it has printed so far.
    std::string Output() const;
    /// How many times it has printed this so far.
    int TimesPrinted(std::string_view text) const;

private:
    std::filesystem::path log;
    pid_t process = 0;
};

} // namespace Testing
