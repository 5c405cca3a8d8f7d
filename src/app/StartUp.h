#pragma once

#include "engine/platform/Runtime.h"

namespace Vardello {

/// The game's start-up hooks in their order, around the loading of the named scene.
Engine::StartUp MakeStartUp(std::string scene);

} // namespace Vardello
