#include "engine/platform/DataFolder.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Files.h"

#include <SDL.h>
#include <sys/file.h>

#include <cstring>

namespace Engine {

namespace {

using std::chrono::milliseconds;

/// Makes the folder where it is missing, so that a failure names its own cause rather than the lock file's absence.
std::filesystem::path LockFileIn(const std::filesystem::path& folder)
{
    std::error_code error;
    if (!std::filesystem::create_directories(folder, error) && error)
        throw std::runtime_error(fmt::format("cannot make the data folder {}: {}", folder.string(), error.message()));
    return folder / "lock";
}

} // namespace

std::filesystem::path UserDataFolder(std::string_view program)
{
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", std::string(program).c_str()),
                                                            &SDL_free);
    if (!folder)
        throw std::runtime_error(fmt::format("cannot use the user's data folder: {}", SDL_GetError()));
    return folder.get();
}

// The lock is never opened through a link, so that one planted at its name cannot make a file outside the folder.
DataFolderLock::DataFolderLock(const std::filesystem::path& folder)
    : file(LockFileIn(folder), O_RDWR | O_CREAT | O_NOFOLLOW)
{
    if (!file.IsOpen() || access(folder.c_str(), W_OK) != 0)
        throw std::runtime_error(
            fmt::format("cannot write to the data folder {}: {}", folder.string(), std::strerror(errno)));
    if (flock(file.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw std::runtime_error(fmt::format("another copy of the game is using the data folder {}", folder.string()));
}

HeadlessClock::HeadlessClock(const std::filesystem::path& folder) : file(folder / "headless-clock")
{
    constexpr long long year2200 = 7'258'118'400'000;
    const long long last = ParseInteger(Files::Read(file).value_or("")).value_or(0);
    const Time::UtcTime left{milliseconds(last > 0 && last < year2200 ? last : 0)};
    // From a whole second, so that the stamps that a save keeps in seconds fall on the same frames in every run.
    const Time::UtcTime now = std::chrono::ceil<milliseconds>(std::chrono::system_clock::now());
    Time::SimulateUtcFrom(std::chrono::ceil<std::chrono::seconds>(std::max(now, left)));
    Update();
}

void HeadlessClock::Update()
{
    using namespace std::chrono_literals;
    if (Time::UtcNow() >= recorded)
        Record(Time::UtcNow() + 30s);
}

void HeadlessClock::Stop()
{
    Record(Time::UtcNow());
}

void HeadlessClock::Record(Time::UtcTime time)
{
    recorded = time;
    try {
        Files::Replace(file, std::to_string(std::chrono::ceil<milliseconds>(time.time_since_epoch()).count()));
    } catch (const std::system_error& error) {
        Log::Warning("[Runtime] {}", error.what());
    }
}

} // namespace Engine
