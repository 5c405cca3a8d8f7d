#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <span>
#include <stop_token>
#include <string>
#include <thread>

namespace Testing {

/// Ends the test run when a watched call outlives its deadline, and says what the call was working on: the bytes
/// that it was given go to a file, so that the case can be tried again by hand. A hung call cannot be stopped, so the
/// failure is reported and the process ends there.
class Watchdog {
public:
    using Seconds = std::chrono::duration<double>;

    /// Files of what hung go to this folder.
    explicit Watchdog(std::filesystem::path folder);
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
    ~Watchdog() = default;

    /// Runs the call with a deadline. Should it hang, the bytes go to <name>.bin in the folder, and the test fails with
    /// the name, what was done to the bytes, and the file.
    template <class Call>
    decltype(auto) Watch(Seconds limit, std::string name, std::string how, std::span<const std::uint8_t> bytes,
                         Call&& call)
    {
        const Armed armed(*this, {std::chrono::steady_clock::now() + std::chrono::duration_cast<Clock::duration>(limit),
                                  limit, std::move(name), std::move(how), bytes});
        return std::forward<Call>(call)();
    }

private:
    using Clock = std::chrono::steady_clock;

    struct Case {
        Clock::time_point deadline;
        Seconds limit;
        std::string name;
        std::string how;
        std::span<const std::uint8_t> bytes;
    };

    /// The case is watched while it lives.
    class Armed {
    public:
        Armed(Watchdog& watchdog, Case watched);
        Armed(const Armed&) = delete;
        Armed& operator=(const Armed&) = delete;
        ~Armed();

    private:
        Watchdog& watchdog;
    };

    void Run(const std::stop_token& stop);
    [[noreturn]] void Bark(const Case& hung) const;

    const std::filesystem::path folder;
    std::mutex mutex;
    std::condition_variable_any idle;
    std::optional<Case> watched;
    // Last, so that it stops before the rest goes.
    std::jthread thread;
};

} // namespace Testing
