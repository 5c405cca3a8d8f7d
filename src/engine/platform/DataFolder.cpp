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

/// Why the lock could not be opened: what stands at its name, when that is not a file, for the system's text would
/// name another fault (a link gives "Too many levels of symbolic links").
std::string WhyNotOpened(const std::filesystem::path& folder)
{
    const int error = errno;
    if (const std::optional<std::string_view> kind = Files::NotAFile(folder / "lock"))
        return fmt::format("cannot lock the data folder {}: its lock, {}, is {}, not a file; remove it and start again",
                           folder.string(), (folder / "lock").string(), *kind);
    return fmt::format("cannot write to the data folder {}: {}", folder.string(), std::strerror(error));
}

constexpr std::string_view ClockRecord = "headless-clock";

/// Where the last run on the folder left the clock, in milliseconds, or 0.
long long LastRecorded(const std::filesystem::path& folder)
{
    try {
        return ParseInteger(Files::Read(folder / ClockRecord, 64, Files::Links::Refuse).value_or("")).value_or(0);
    } catch (const std::system_error& error) {
        Log::Warning("[Runtime] The headless clock starts from now, for its record cannot be read: {}", error.what());
        return 0;
    }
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
    if (!file.IsOpen())
        throw std::runtime_error(WhyNotOpened(folder));
    if (access(folder.c_str(), W_OK) != 0)
        throw std::runtime_error(
            fmt::format("cannot write to the data folder {}: {}", folder.string(), std::strerror(errno)));
    if (flock(file.Number(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        throw std::runtime_error(fmt::format("another copy of the game is using the data folder {}", folder.string()));
}

HeadlessClock::HeadlessClock(const std::filesystem::path& folder) : folder(folder)
{
    constexpr long long year2200 = 7'258'118'400'000;
    const long long last = LastRecorded(folder);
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
    const std::string stamp = std::to_string(std::chrono::ceil<milliseconds>(time.time_since_epoch()).count());
    failures.Try([&] { Files::ReplaceInside(folder, ClockRecord, stamp); });
}

} // namespace Engine
