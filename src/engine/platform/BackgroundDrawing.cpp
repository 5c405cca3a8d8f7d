#include "engine/platform/BackgroundDrawing.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <malloc.h>
#include <system_error>

namespace Engine {

BackgroundDrawing::BackgroundDrawing(SDL_Window* window, std::function<void()> drawing)
    : work(std::move(drawing)), surface(nullptr, &SDL_DestroyWindow), context(nullptr, &SDL_GL_DeleteContext)
{
    SDL_GLContext windowContext = SDL_GL_GetCurrentContext();
    // Every other attribute stays as the window's, so that the work draws to the same kind of framebuffer.
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 1);
    surface.reset(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
    if (surface)
        context.reset(SDL_GL_CreateContext(surface.get()));
    SDL_GL_SetAttribute(SDL_GL_SHARE_WITH_CURRENT_CONTEXT, 0);
    SDL_GL_MakeCurrent(window, windowContext);
    if (context)
        Start();
}

void BackgroundDrawing::Start()
{
    const auto run = [this] {
        if (SDL_GL_MakeCurrent(surface.get(), context.get()) == 0) {
            // A shader that fails here fails again at its first draw on the main thread, which reports it.
            try {
                work();
                glFinish();
            } catch (...) {
            }
            SDL_GL_MakeCurrent(surface.get(), nullptr);
        }
        // SDL frees what it keeps for a thread only for the threads that it starts itself.
        SDL_TLSCleanup();
    };
    try {
        thread = std::thread(run);
    } catch (const std::system_error&) {
        // Without a thread the first frame compiles what it needs itself.
        context.reset();
        surface.reset();
    }
}

BackgroundDrawing::~BackgroundDrawing()
{
    if (!thread.joinable())
        return;
    thread.join();
    context.reset();
    surface.reset();
    work = nullptr;
    // What the thread freed stays in an allocator's arena of its own, which no later allocation of the main thread
    // reuses: the compiler's scratch, some 10 MiB that would add to the peak.
    malloc_trim(0);
}

} // namespace Engine
