/*
 * Turns the command line into the options that a run starts from, or into the help text. CLI11
 * checks the form of the arguments and the scene's name, while size, seconds and seed arrive as
 * text and go through the parsers here, which throw a one-line message naming the option. The
 * settings are then merged over the built-in ones, and the data folder is chosen last, since its
 * default depends on the scene.
 */
#include "app/LaunchOptions.h"

#include "content/scenes/SceneCatalogue.h"
#include "engine/core/Assets.h"
#include "engine/core/Strings.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"

#include <CLI/CLI.hpp>

namespace Vardello {

namespace {

constexpr int LargestWindowSide = 8192;

// Both failures of form, a wrong number of sides and a side that is no number, end as a size below
// 1 and so share one message. "540X960" gives 540 by 960, because the text is lower-cased before
// it is split.
Vec2i ParseSize(const std::string& text)
{
    const std::vector<std::string> sides = Split(ToLower(text), 'x');
    const auto side = [&](std::size_t index) {
        const std::string& digits = sides[index];
        // Digits too many for a number are a size too large, not a mistake of form.
        const bool allDigits = !digits.empty() && std::ranges::all_of(digits, ::isdigit);
        // "99999999999999999999" does not fit, so it becomes 8193 and is reported as too large;
        // "abc" or an empty side becomes 0 and is reported as malformed.
        const long long pixels = ParseInteger(digits).value_or(allDigits ? LargestWindowSide + 1 : 0);
        if (pixels > LargestWindowSide)
            throw std::runtime_error(
                fmt::format("--size: {} is too large; a side is at most {} pixels", text, LargestWindowSide));
        return static_cast<int>(pixels);
    };
    // The count is tested before side() indexes the parts: "540" has one and "1x2x3" has three,
    // and neither is read.
    const Vec2i size = sides.size() == 2 ? Vec2i{side(0), side(1)} : Vec2i{0, 0};
    if (size.x < 1 || size.y < 1)
        throw std::runtime_error("--size: expected WxH, such as 540x960, but got " + text);
    return size;
}

double ParseSeconds(const std::string& text)
{
    const double seconds = ParseDouble(text).value_or(-1);
    // Written as a negation so that NaN, which compares false with everything, is refused along
    // with the -1 that stands for unreadable text.
    if (!(seconds >= 0))
        throw std::runtime_error("--seconds: expected a number from 0 up, but got " + text);
    return seconds;
}

/// Any 64-bit pattern is a seed; a sign or an overflow is a mistake.
std::uint64_t ParseSeed(const std::string& text)
{
    const std::optional<std::uint64_t> seed = ParseUnsigned(text);
    if (!seed)
        throw std::runtime_error("--seed: expected a whole number from 0 to 18446744073709551615, but got " + text);
    return *seed;
}

AssetNode ReadSettingsFile(const std::string& file)
{
    const std::optional<std::string> text = Files::Read(file);
    if (!text)
        throw std::runtime_error(file + ": the settings file is missing");
    try {
        return AssetNode(Json::Parse(*text), file);
    } catch (const JsonError& error) {
        throw std::runtime_error(file + ": " + error.what());
    }
}

// Without a file the built-in settings come back unchanged. With one, each of its top-level keys
// replaces the built-in value whole, and the first bad key ends the launch.
Json LoadSettings(const std::optional<std::string>& file)
{
    Json settings = Assets::Load("settings.json").Raw();
    for (const AssetNode& setting : file ? ReadSettingsFile(*file).Members() : std::vector<AssetNode>()) {
        const Json* builtIn = settings.Find(setting.Key());
        const Json& value = setting.Raw();
        // Fail must not return here, since the next check dereferences builtIn.
        if (!builtIn)
            setting.Fail("there is no such setting");
        // A built-in 60 accepts 30 but refuses "30" and true, so code that reads a setting keeps
        // getting the kind of value it expects.
        if (value.IsString() != builtIn->IsString() || value.IsBool() != builtIn->IsBool() ||
            value.IsNumber() != builtIn->IsNumber())
            setting.Fail("expected a value like " + builtIn->Dump());
        settings.Set(setting.Key(), value);
    }
    return settings;
}

/// Only the main scene may touch the player's own save.
std::filesystem::path DefaultDataFolder(const std::string& scene)
{
    // The scene "autoplay" gets "vardello-autoplay", a folder of its own.
    return UserDataFolder(scene == "main" ? "vardello" : "vardello-" + scene);
}

} // namespace

std::variant<LaunchOptions, HelpText> ReadCommandLine(std::vector<std::string> arguments)
{
    LaunchOptions options;
    options.runtime.title = "Vardello";
    // Kept apart from the options so that an argument left out leaves the default in place. The
    // parser holds references to these, so they must outlive the call to parse.
    std::optional<std::string> dataFolder, settingsFile, size, seconds, seed, screenshot;

    CLI::App parser("Vardello, a martial-arts action game", "vardello");
    parser.add_option("--scene", options.scene, "The scene to start")->check(CLI::IsMember(Content::LaunchScenes()));
    parser.add_option("--data-dir", dataFolder, "Where saves, preferences and reports go")->type_name("DIR");
    parser.add_option("--settings", settingsFile, "JSON whose keys replace the built-in settings")->type_name("FILE");
    parser.add_option("--size", size, "The window's size")->type_name("WxH");
    parser.add_flag("--headless", options.runtime.headless, "No window and no sound; frames as fast as they compute");
    parser.add_option("--seconds", seconds, "Quit after so many seconds of unscaled time")->type_name("N");
    parser.add_option("--seed", seed, "Seed of the random numbers")->type_name("N");
    parser.add_option("--screenshot", screenshot, "Write the last frame as a PNG on quitting")->type_name("FILE");
    parser.add_flag("--verbose", options.verbose,
                    "Print the routine lines too: saves, analytics events, timings; warnings and errors always show");
    try {
        // The parser takes its arguments from the back.
        parser.parse(std::vector(arguments.rbegin(), arguments.rend()));
    } catch (const CLI::CallForHelp&) {
        // Returns before any settings are read, so help is shown even beside a bad settings file.
        // Other parse errors are not caught here and reach the caller.
        return HelpText{parser.help()};
    }

    if (size)
        options.runtime.size = ParseSize(*size);
    if (seconds)
        options.seconds = ParseSeconds(*seconds);
    if (seed)
        options.runtime.seed = ParseSeed(*seed);
    options.screenshot = screenshot;
    options.runtime.settings = LoadSettings(settingsFile);
    // A relative folder is fixed against the working directory of this moment, so a later change
    // of directory does not move it.
    options.runtime.dataFolder = dataFolder ? std::filesystem::absolute(*dataFolder) : DefaultDataFolder(options.scene);
    return options;
}

} // namespace Vardello
