#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Content {

/// The older game's scene: its root with the game's configurations, the ground at y = 0 with its navigation mesh and
/// the home's yard, the main camera with the main and the focus shots, a light, the developer console with the
/// older entries, and the older windows with their controller.
void BuildLegacyScene(SceneObject& root);

} // namespace Vardello::Content
