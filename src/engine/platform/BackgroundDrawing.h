#pragma once

#include <functional>
#include <memory>
#include <thread>

struct SDL_Window;

namespace Engine {

/// Runs drawing work on a thread of its own, with a second context that shares the window's objects, while the main
/// thread goes on. Its use is the first frame's shaders: a software renderer compiles a shader for each new set of
/// states at its first draw, which takes a first launch nearly half a second, and keeps what it compiled in its disk
/// cache, where the window's context then finds it. The work makes, uses and deletes its own objects on its own
/// context, and touches nothing else.
class BackgroundDrawing {
public:
    /// Starts the work, on the main thread with the window's context current, which stays current. Where the driver
    /// gives no second context it does nothing, and the first frame compiles what it needs itself.
    BackgroundDrawing(SDL_Window* window, std::function<void()> work);
    BackgroundDrawing(const BackgroundDrawing&) = delete;
    BackgroundDrawing& operator=(const BackgroundDrawing&) = delete;
    /// Waits for the work, and lets go of its context.
    ~BackgroundDrawing();

private:
    void Start();

    std::function<void()> work;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> surface;
    std::unique_ptr<void, void (*)(void*)> context;
    std::thread thread;
};

} // namespace Engine
