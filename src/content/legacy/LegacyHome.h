#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Content {

/// The player's home point before the home's door: a fresh save starts the player there, and a revive brings him
/// back to it.
void AddLegacyHome(SceneObject& level, Vec3 point);

} // namespace Vardello::Content
