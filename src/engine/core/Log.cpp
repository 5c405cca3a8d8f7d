/*
 * Passes each message to standard error, if its level is high enough, and then to the listeners of
 * one event. Info, Warning, Error and CurrentException end in Write, which shares the print level
 * and a notifying flag held in a function-local static. Quoted stands apart and only turns text
 * into a printable form.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace Engine::Log {

namespace {

/// Not a Global: the log also serves before and after a run, and its subscriptions end with their owners.
struct State {
    Event<Level, std::string_view> onMessage;
    Level printLevel = Level::Info;
    bool notifying = false;
};

State& TheState()
{
    static State state;
    return state;
}

void Print(Level level, std::string_view message)
{
    std::string line = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    line += message;
    // One line a message, and no terminal control codes from outside input.
    std::ranges::replace_if(
        line, [](unsigned char c) { return c < ' '; }, ' ');
    // Added after the replacement, which would turn it into a space.
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), stderr);
}

} // namespace

void Write(Level level, std::string_view message)
{
    State& state = TheState();
    if (level >= state.printLevel)
        Print(level, message);
    // A listener that logs can have its message printed but not raised, which could otherwise
    // recurse without end.
    if (state.notifying)
        return;
    state.notifying = true;
    // Guarded catches what a listener throws, so the flag is reset below; the error it logs is not
    // raised to the listeners.
    Guarded("Log", [&] { state.onMessage.Raise(level, message); });
    state.notifying = false;
}

Event<Level, std::string_view>& OnMessage()
{
    return TheState().onMessage;
}

void SetPrintLevel(Level level)
{
    TheState().printLevel = level;
}

void Info(std::string_view message)
{
    Write(Level::Info, message);
}

void Warning(std::string_view message)
{
    Write(Level::Warning, message);
}

void Error(std::string_view message)
{
    Write(Level::Error, message);
}

void CurrentException(std::string_view where)
{
    try {
        // Rethrows the exception being handled to sort it by type; with none in progress this ends
        // the program.
        throw;
    } catch (const std::exception& error) {
        Error("[{}] {}", where, error.what());
    } catch (...) {
        Error("[{}] unknown error", where);
    }
}

std::string Quoted(std::string_view text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\')
            quoted += {'\\', c};
        else if (byte >= 0x20 && byte < 0x7F)
            quoted += c;
        else
            quoted += fmt::format("\\x{:02X}", byte);
    }
    return quoted + '"';
}

} // namespace Engine::Log
