/*
 * Opens a window or an off-screen surface through SDL, and draws to it with one OpenGL ES context
 * that lasts as long as the Window. A frame goes from PollEvents to BeginDrawing, then the
 * caller's drawing, then Present, or FinishDrawing and SavePng when the picture itself is wanted.
 * Sizes flow in opposite directions: a visible window tells Screen its size, while an off-screen
 * surface is replaced to match what Screen says.
 */
#include "engine/platform/Window.h"

#include "engine/platform/BackgroundDrawing.h"
#include "engine/platform/Files.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SdlInput.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <dlfcn.h>
#include <fmt/format.h>
#include <link.h>
#include <stb/stb_image_write.h>

#include <cstdlib>
#include <vector>

namespace Engine {

namespace {

[[noreturn]] void Fail(std::string_view what)
{
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

Vec2i PortraitSizeForDisplay()
{
    // These bounds stand when SDL cannot tell the real ones. They give min(1920 / 9, 1016 / 16) =
    // min(213, 63) = 63 steps, a window of 567 x 1008. The limits of 20 and 80 steps keep the
    // result between 180 x 320 and 720 x 1280.
    SDL_Rect usable{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &usable);
    // Whole steps of 9 x 16, with room left for the title bar.
    const int steps = Clamp(std::min(usable.w / 9, (usable.h - 64) / 16), 20, 80);
    return Vec2i(9, 16) * steps;
}

/// SDL falls back on drivers that show nothing; that is right only when the user asked for one.
bool IsInvisibleByAccident()
{
    // SDL names a driver only once its video system is up, so this may be asked only after
    // SDL_Init has succeeded.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !std::getenv("SDL_VIDEODRIVER");
}

/// Without a runtime folder the Wayland library cannot find a compositor, and says so on standard error; a missing
/// display must give one clear line, so the other drivers are tried without it.
void SkipUnreachableWayland()
{
    // A display named by an absolute path needs no runtime folder, and a driver that the user
    // chose is left alone.
    const char* named = std::getenv("WAYLAND_DISPLAY");
    if (std::getenv("SDL_VIDEODRIVER") || std::getenv("XDG_RUNTIME_DIR") || (named && named[0] == '/'))
        return;
    // The hint takes a comma-separated list and tries it in order: x11, wayland and offscreen
    // become "x11,offscreen". An invisible driver can still win, which IsInvisibleByAccident
    // catches afterwards.
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i)
        if (const std::string_view driver = SDL_GetVideoDriver(i); driver != "wayland")
            drivers.append(drivers.empty() ? "" : ",").append(driver);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

/// Mesa does not free everything when it is unloaded, so a process that makes one context after another keeps it.
void KeepDriverLoaded()
{
    std::vector<std::string> drivers;
    const auto collect = [](dl_phdr_info* library, std::size_t, void* found) {
        if (const std::string_view name = library->dlpi_name;
            name.ends_with("_dri.so") || name.find("_mesa.so") != name.npos)
            static_cast<std::vector<std::string>*>(found)->emplace_back(name);
        return 0;
    };
    // The names are gathered first and the libraries pinned afterwards, so that dlopen does not
    // run in the middle of the loader's walk.
    dl_iterate_phdr(collect, &drivers);
    // RTLD_NOLOAD finds a library only if it is already in memory, and RTLD_NODELETE makes it stay
    // there. The handles are not kept, since nothing is to be closed.
    for (const std::string& driver : drivers)
        dlopen(driver.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

} // namespace

Window::Library::Library(Kind kind)
{
    // SDL reads these hints as it starts or handles events, so they come before SDL_Init. The
    // first leaves SIGINT and SIGTERM to the program. The second stops SDL from making mouse
    // events out of touches, which would report a finger twice. The third lets the click that
    // focuses the window reach the game as well.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // The override priority beats an SDL_VIDEODRIVER in the environment, which would win over a
    // plain hint.
    if (kind == Kind::OffScreen)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else
        SkipUnreachableWayland();
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || (kind == Kind::Visible && IsInvisibleByAccident())) {
        // A constructor that throws gets no destructor call, so SDL is shut down by hand here.
        SDL_Quit();
        throw std::runtime_error(
            "there is no display to open a window on; --headless runs without one, and playing needs a "
            "graphical session (an X11 or Wayland desktop)");
    }
    // The game is whole without a gamepad, so a failure here is no matter.
    if (kind == Kind::Visible)
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
}

Window::Library::~Library()
{
    SDL_Quit();
}

Window::Window(const std::string& title, std::optional<Vec2i> size, Kind kind)
    : kind(kind), library(kind), surface(nullptr, &SDL_DestroyWindow), context(nullptr, &SDL_GL_DeleteContext)
{
    // The attributes apply to windows and contexts created later, so they must all be set before
    // OpenSurface.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    OpenSurface(title, size.value_or(PortraitSizeForDisplay()));
    // The driver is in memory only once a context has been made, so there is nothing to pin
    // earlier.
    KeepDriverLoaded();
    if (kind == Kind::Visible) {
        SDL_GL_SetSwapInterval(1);
        SDL_SetWindowMinimumSize(surface.get(), 180, 240);
        Screen::SetSize(PixelSize());
        DescribeDisplay();
    }
}

Window::~Window() = default;

void Window::OpenSurface(const std::string& title, Vec2i size)
{
    // The new window is held apart until the context is current on it. The old one goes only with
    // the final assignment, so a failure on the way leaves it in place.
    decltype(surface) opened(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                              size.y,
                                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI),
                             &SDL_DestroyWindow);
    if (!opened)
        Fail("cannot open a window");
    // Made on the first call only. Later surfaces take over the same context, so textures, buffers
    // and programs outlive a change of size.
    if (!context)
        context.reset(SDL_GL_CreateContext(opened.get()));
    if (!context || SDL_GL_MakeCurrent(opened.get(), context.get()) != 0)
        Fail("cannot start OpenGL ES 3.0");
    surface = std::move(opened);
}

Vec2i Window::PixelSize() const
{
    // In pixels, not window units: on a display with a scale of 2, a window of 540 x 960 gives
    // 1080 x 1920.
    Vec2i size;
    SDL_GL_GetDrawableSize(surface.get(), &size.x, &size.y);
    return size;
}

void Window::DescribeDisplay() const
{
    const int display = SDL_GetWindowDisplayIndex(surface.get());
    // Screen takes 0 as unknown, so the results of the two queries need no check.
    float dpi = 0;
    SDL_DisplayMode mode{};
    SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr);
    SDL_GetCurrentDisplayMode(display, &mode);
    Screen::SetDisplay(dpi, static_cast<float>(mode.refresh_rate));
}

void Window::PollEvents(const std::function<void(bool)>& onFocusChanged)
{
    Vec2i points;
    SDL_GetWindowSize(surface.get(), &points.x, &points.y);
    for (SDL_Event event; SDL_PollEvent(&event);) {
        // Events that do not concern the window get 0, which is SDL's value for no window event
        // and matches none of the cases below.
        const int change = event.type == SDL_WINDOWEVENT ? event.window.event : 0;
        if (event.type == SDL_QUIT)
            Platform::RequestQuit();
        else if (change == SDL_WINDOWEVENT_SIZE_CHANGED)
            Screen::SetSize(PixelSize());
        else if (change == SDL_WINDOWEVENT_FOCUS_GAINED || change == SDL_WINDOWEVENT_FOCUS_LOST)
            onFocusChanged(change == SDL_WINDOWEVENT_FOCUS_GAINED);
        else
            PushSdlInput(event, points);
    }
}

void Window::DrawInBackground(std::function<void()> work)
{
    background = std::make_unique<BackgroundDrawing>(surface.get(), std::move(work));
}

void Window::BeginDrawing()
{
    // Destroying it joins its thread. That has to happen before OpenSurface, which may destroy the
    // window it was given.
    background.reset();
    const Vec2i size = Screen::Size();
    // An off-screen surface cannot be resized, but the context can move to a new one.
    if (kind == Kind::OffScreen && PixelSize() != size)
        OpenSurface({}, size);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    // The scissor test and the depth mask also limit glClear, so a setting left over from the last
    // frame would leave old pixels or depths behind.
    glDisable(GL_SCISSOR_TEST);
    glDepthMask(GL_TRUE);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Window::FinishDrawing()
{
    glFinish();
}

void Window::Present()
{
    SDL_GL_SwapWindow(surface.get());
    // With nothing to show it on, the swap does nothing, and undrawn frames would pile up in the driver.
    if (SDL_GetCurrentVideoDriver() == std::string_view("offscreen"))
        glFinish();
}

void Window::SavePng(const std::filesystem::path& file)
{
    // The pixels come from the back buffer, whose content is undefined after a swap, so this
    // belongs before Present.
    const Vec2i size = Screen::Size();
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.x) * size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // What the drawing left in the alpha channel would make the PNG see-through. On a
    // little-endian machine alpha is the top byte, so 0x80112233 becomes 0xFF112233.
    for (std::uint32_t& pixel : pixels)
        pixel |= 0xFF000000u;

    std::string png;
    const auto append = [](void* target, void* bytes, int count) {
        static_cast<std::string*>(target)->append(static_cast<const char*>(bytes), count);
    };
    // OpenGL hands over the bottom row first, while a PNG starts at the top.
    stbi_flip_vertically_on_write(1);
    if (!stbi_write_png_to_func(append, &png, size.x, size.y, 4, pixels.data(), 0))
        throw std::runtime_error("cannot encode " + file.string());
    // Reached only with a complete picture, so a failed encoding leaves an existing file alone.
    Files::Replace(file, png);
}

} // namespace Engine
