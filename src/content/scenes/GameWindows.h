#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Content {

/// Adds the windows of every game scene, then the scene's own, under the controller that registers them.
void AddGameWindows(SceneObject& root, const std::vector<Template>& sceneWindows);

} // namespace Vardello::Content
