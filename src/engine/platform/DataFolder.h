#pragma once

#include "engine/core/FailureLog.h"
#include "engine/core/Time.h"
#include "engine/platform/FileDescriptor.h"

#include <string_view>

namespace Engine {

/// The folder in which this user's programs keep their data, with the given name appended.
std::filesystem::path UserDataFolder(std::string_view program);

/// Keeps a second copy of the game out of a data folder; the system releases it however the process ends.
class DataFolderLock {
public:
    /// Makes the folder if need be. Throws when it is unwritable or in use, or when something other than a file stands
    /// at the lock's name: a link there is never followed.
    explicit DataFolderLock(const std::filesystem::path& folder);

private:
    FileDescriptor file;
};

/// A headless run's UTC clock outruns the real one. This remembers how far, in "headless-clock", so that the next run
/// on the folder starts no earlier and no saved time ever lies in the future. The record is the program's own: a link
/// at its name is neither read nor written through.
class HeadlessClock {
public:
    /// Starts the simulated clock.
    explicit HeadlessClock(const std::filesystem::path& folder);

    /// Call each frame: keeps the recorded time ahead of the clock, in case the process is killed.
    void Update();
    /// Records exactly where the clock stands.
    void Stop();

private:
    void Record(Time::UtcTime time);

    std::filesystem::path folder;
    Time::UtcTime recorded;
    /// A record that fails costs only the next headless run's start, which may then lie earlier.
    Log::FailureLog failures{"[Runtime] Cannot record the headless clock:",
                             "[Runtime] The headless clock is recorded again", Log::Level::Warning};
};

} // namespace Engine
