#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Content {

/// Adds the cheat menu (F1), the overlays (F2 to F5), the console (`) and the debug labels to a game scene.
/// Whatever is added after them finds Service<DevConsole> filled at its creation.
void AddDeveloperTools(SceneObject& root);

} // namespace Vardello::Content
