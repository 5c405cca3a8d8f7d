#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Content {

/// The names that --scene takes.
std::vector<std::string> LaunchScenes();
/// Makes every scene of the game loadable.
void RegisterScenes();

} // namespace Vardello::Content
