#pragma once

#include "engine/core/Time.h"
#include "engine/platform/FileDescriptor.h"

#include <string_view>

namespace Engine {

/// The folder in which this user's programs keep their data, with the given name appended.
std::filesystem::path UserDataFolder(std::string_view program);

/// Keeps a second copy of the game out of a data folder; the system releases it however the process ends.
class DataFolderLock {
public:
    /// Makes the folder if need be. Throws when it is unwritable or in use.
    explicit DataFolderLock(const std::filesystem::path& folder);

private:
    FileDescriptor file;
};

/// A headless run's UTC clock outruns the real one. This remembers how far, so that the next run on the folder starts
/// no earlier and no saved time ever lies in the future.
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

    std::filesystem::path file;
    Time::UtcTime recorded;
};

} // namespace Engine
