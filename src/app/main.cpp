#include "app/LaunchOptions.h"
#include "app/StartUp.h"
#include "content/scenes/SceneCatalogue.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"

#include <fmt/core.h>

#include <cstdlib>
#include <malloc.h>

namespace {

void Play(const Vardello::LaunchOptions& options)
{
    // Left to itself, the allocator raises this limit and then keeps the large blocks that loading needs only briefly.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    // A player's terminal is for what went wrong; the routine lines come every second and hide it.
    Engine::Log::SetPrintLevel(options.verbose ? Engine::Log::Level::Info : Engine::Log::Level::Warning);
    Engine::Runtime::QuitOnSignals();
    Engine::Runtime runtime(options.runtime);
    if (!options.runtime.headless)
        Engine::Audio::OpenDevice();
    runtime.Start(Vardello::MakeStartUp(options.scene));
    if (const Vardello::Content::FrameDriver drive = Vardello::Content::FrameDriverOf(options.scene))
        drive(runtime, options.seconds);
    else
        runtime.Run(options.seconds);
    if (options.screenshot)
        runtime.SaveScreenshot(*options.screenshot);
}

} // namespace

int main(int argc, char** argv)
{
    try {
        const auto request = Vardello::ReadCommandLine({argv + 1, argv + argc});
        if (const auto* help = std::get_if<Vardello::HelpText>(&request))
            fmt::print("{}", help->text);
        else
            Play(std::get<Vardello::LaunchOptions>(request));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vardello: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
