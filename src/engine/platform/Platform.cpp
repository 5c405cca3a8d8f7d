/*
 * Keeps one State among the globals, which Configure fills and the other calls read, and asks
 * Linux and SDL for the rest. The headless flag decides whether the clipboard and the browser are
 * reached through SDL or only imitated in memory. RequestQuit and BeginQuitting merely set flags,
 * which the code that drives the frames has to act on.
 */
#include "engine/platform/Platform.h"

#include "engine/core/Global.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <unistd.h>

#include <ctime>
#include <fstream>
#include <sstream>

namespace Engine::Platform {

namespace {

struct State {
    std::filesystem::path dataFolder;
    Json settings;
    std::string headlessClipboard;
    Event<std::string_view> onUrlOpened;
    Event<> onSuspend;
    // Until Configure says otherwise, no call here reaches SDL.
    bool headless = true;
    bool quitRequested = false;
    bool quitting = false;
};

// The reference points into the stored settings, so it must not be kept across a Configure.
const Json& RequireSetting(std::string_view key)
{
    const Json* value = Settings().Find(key);
    if (!value)
        throw std::invalid_argument(fmt::format("there is no setting \"{}\"", key));
    return *value;
}

} // namespace

const std::filesystem::path& DataFolder()
{
    const auto& folder = Global<State>().dataFolder;
    if (folder.empty())
        throw std::logic_error("there is no data folder outside a run");
    return folder;
}

bool IsHeadless()
{
    return Global<State>().headless;
}

bool IsDebugBuild()
{
    return ENGINE_DEBUG_BUILD;
}

const Json& Settings()
{
    return Global<State>().settings;
}

const std::string& Setting(std::string_view key)
{
    return RequireSetting(key).AsString();
}

bool FlagSetting(std::string_view key)
{
    return RequireSetting(key).AsBool();
}

const std::string& Version()
{
    return Setting("version");
}

MemoryUse Memory()
{
    MemoryUse use;
    std::ifstream status("/proc/self/status");
    // Read word by word, a label is followed by its number: "VmRSS: 5120 kB" gives 5120, returned
    // as 5242880 bytes. If the file cannot be opened, the loop never runs and both stay 0.
    for (std::string word; status >> word;)
        if (word == "VmRSS:")
            status >> use.residentBytes;
        else if (word == "VmHWM:")
            status >> use.peakResidentBytes;
    constexpr std::size_t Kilobyte = 1024;
    return {use.residentBytes * Kilobyte, use.peakResidentBytes * Kilobyte};
}

double SecondsSinceLaunch()
{
    std::ifstream file("/proc/self/stat");
    const std::string stat{std::istreambuf_iterator<char>(file), {}};
    // The name, second of the fields, may hold spaces; the start is the 22nd, in clock ticks since the boot.
    const std::size_t nameEnd = stat.rfind(')');
    // An unopened file leaves an empty text, which ends here too.
    if (nameEnd == std::string::npos)
        return 0;
    std::istringstream fields(stat.substr(nameEnd + 1));
    double startTicks = 0;
    std::string skipped;
    // The text after the name begins at field 3, so 19 words are skipped and the next one read is
    // field 22.
    for (int field = 3; field < 22; ++field)
        fields >> skipped;
    timespec now{};
    if (!(fields >> startTicks) || clock_gettime(CLOCK_BOOTTIME, &now) != 0)
        return 0;
    // The boot clock also counts time spent suspended. At 100 ticks a second, a start at tick
    // 250000 is 2500 s after the boot, so a clock at 2503.5 s gives 3.5.
    return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9 - startTicks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

bool OpenUrl(std::string_view url)
{
    if (url.empty())
        return false;
    if (!url.starts_with("https://") && !url.starts_with("http://")) {
        Log::Warning("[Platform] Not a web address: {}", url);
        return false;
    }
    if (!IsHeadless() && SDL_OpenURL(std::string(url).c_str()) != 0) {
        Log::Warning("[Platform] Cannot open {}: {}", url, SDL_GetError());
        return false;
    }
    // Reached in a headless run too, but not after SDL has failed.
    OnUrlOpened().Raise(url);
    return true;
}

Event<std::string_view>& OnUrlOpened()
{
    return Global<State>().onUrlOpened;
}

void SetClipboard(std::string_view text)
{
    if (IsHeadless())
        Global<State>().headlessClipboard = text;
    else
        SDL_SetClipboardText(std::string(text).c_str());
}

std::string Clipboard()
{
    if (IsHeadless())
        return Global<State>().headlessClipboard;
    // SDL allocates the text, so SDL_free must release it once it has been copied into the result.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

void RequestQuit()
{
    Global<State>().quitRequested = true;
}

bool IsQuitRequested()
{
    return Global<State>().quitRequested;
}

bool IsQuitting()
{
    return Global<State>().quitting;
}

Event<>& OnSuspend()
{
    return Global<State>().onSuspend;
}

void Configure(std::filesystem::path dataFolder, Json settings, bool headless)
{
    State& state = Global<State>();
    state.dataFolder = std::move(dataFolder);
    state.settings = std::move(settings);
    state.headless = headless;
}

void BeginQuitting()
{
    Global<State>().quitting = true;
}

} // namespace Engine::Platform
