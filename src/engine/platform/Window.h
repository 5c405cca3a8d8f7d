#pragma once

#include "engine/core/Math.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace Engine {

class BackgroundDrawing;

/// The window and its OpenGL ES 3.0 context. It keeps Screen up to date and feeds Inputs.
class Window {
public:
    enum class Kind { Visible, OffScreen };

    /// Without a size, a portrait window that fits the display. Throws when there is no display or no context.
    Window(const std::string& title, std::optional<Vec2i> size, Kind kind);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Handles what the system has sent since the last call.
    void PollEvents(const std::function<void(bool)>& onFocusChanged);
    /// Runs the work on another thread and context, which the first BeginDrawing waits for (see BackgroundDrawing).
    void DrawInBackground(std::function<void()> work);
    /// Makes the whole screen the target, and clears it.
    void BeginDrawing();
    /// Waits until everything has been drawn.
    void FinishDrawing();
    void Present();
    /// Writes what has been drawn since BeginDrawing.
    void SavePng(const std::filesystem::path& file);

private:
    /// SDL's video and gamepad systems, for as long as the window lives.
    struct Library {
        explicit Library(Kind kind);
        ~Library();
    };

    void OpenSurface(const std::string& title, Vec2i size);
    Vec2i PixelSize() const;
    void DescribeDisplay() const;

    Kind kind;
    Library library;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> surface;
    std::unique_ptr<void, void (*)(void*)> context;
    /// Last, so that its thread is joined before the context that it shares goes.
    std::unique_ptr<BackgroundDrawing> background;
};

} // namespace Engine
