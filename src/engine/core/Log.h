#pragma once

#include "engine/core/Event.h"

#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

/// The log: one line a message on standard error. Main thread only. Each call takes a text, or a format and arguments.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);
/// Raised for every message, except one written by a listener.
Event<Level, std::string_view>& OnMessage();
/// Messages below this level reach the listeners but are not printed.
void SetPrintLevel(Level level);

void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);

template <class First, class... Rest>
void Info(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
{
    Info(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

template <class First, class... Rest>
void Warning(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
{
    Warning(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

template <class First, class... Rest>
void Error(fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
{
    Error(fmt::vformat(format, fmt::make_format_args(first, rest...)));
}

/// A key or value read from a file that may be damaged, as a line may show it, in double quotes: printable ASCII as it
/// is, a quote or backslash after a backslash, and every other byte as \xNN, so that no damaged byte reaches the
/// terminal.
std::string Quoted(std::string_view text);

/// Inside a catch block: logs the exception as an error, as "[where] what".
void CurrentException(std::string_view where);

/// Calls the function; what it throws is logged under the given name and goes no further.
template <class F>
void Guarded(std::string_view where, F&& function)
{
    try {
        function();
    } catch (...) {
        CurrentException(where);
    }
}

} // namespace Engine::Log
