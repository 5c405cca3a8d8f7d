#pragma once

#include "engine/platform/Runtime.h"
#include "foundation/Prelude.h"

namespace Vardello::Content {

/// The names that --scene takes.
std::vector<std::string> LaunchScenes();
/// Makes every scene of the game loadable.
void RegisterScenes();

/// Runs a scene's frames for so many unscaled seconds, or until a quit, as the scene's own bot plays them.
using FrameDriver = std::function<void(Engine::Runtime&, std::optional<double> seconds)>;
/// The driver of the launch scene of that name; empty for a scene that the runtime's loop runs by itself.
FrameDriver FrameDriverOf(std::string_view scene);

} // namespace Vardello::Content
