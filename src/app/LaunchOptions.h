#pragma once

#include "engine/platform/Runtime.h"

#include <variant>

namespace Vardello {

/// What the command line asks for.
struct LaunchOptions {
    Engine::RuntimeOptions runtime;
    std::string scene = "main";
    std::optional<double> seconds;
    std::optional<std::filesystem::path> screenshot;
    /// Print the routine info lines too (saves, analytics events, timings); warnings and errors are always printed.
    bool verbose = false;
};

/// The text that answers --help.
struct HelpText {
    std::string text;
};

/// Reads the arguments (without the program's name) and the settings that they point to. Throws, with one clear line,
/// for a bad option or settings file.
std::variant<LaunchOptions, HelpText> ReadCommandLine(std::vector<std::string> arguments);

} // namespace Vardello
