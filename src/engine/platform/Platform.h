#pragma once

#include "engine/core/Event.h"
#include "engine/core/Json.h"

#include <filesystem>
#include <string>

/// What the game may ask of the machine and of the build that it runs in.
namespace Engine::Platform {

/// Where saves, preferences and reports go.
const std::filesystem::path& DataFolder();
/// True without a window and a sound device.
bool IsHeadless();
/// False in the game as it ships.
bool IsDebugBuild();
/// The build's settings (addresses and keys): assets/settings.json, with the keys of a --settings file over it.
const Json& Settings();
/// A text setting; throws for an unknown key.
const std::string& Setting(std::string_view key);
/// The same for one that is true or false.
bool FlagSetting(std::string_view key);
/// The "version" setting.
const std::string& Version();

struct MemoryUse {
    std::size_t residentBytes = 0;
    std::size_t peakResidentBytes = 0;
};

/// What the process holds of the machine's memory; 0 where the system does not tell.
MemoryUse Memory();
/// How long the process has run, to a hundredth of a second; 0 where the system does not tell.
double SecondsSinceLaunch();

/// Opens an http or https address in the user's browser; an empty one opens nothing. A headless run only tells of it.
/// False when the address was not handed on, so that the caller can show it instead.
bool OpenUrl(std::string_view url);
Event<std::string_view>& OnUrlOpened();
void SetClipboard(std::string_view text);
std::string Clipboard();

/// Ends the run after this frame.
void RequestQuit();
bool IsQuitRequested();
/// True from the quit callbacks on, so that OnDestroy can tell the end of the run from an ordinary destruction.
bool IsQuitting();
/// For what is no component; raised after the components' OnPause(true) and OnQuit. The moment to sync files.
Event<>& OnSuspend();

/// For the Runtime.
void Configure(std::filesystem::path dataFolder, Json settings, bool headless);
void BeginQuitting();

} // namespace Engine::Platform
