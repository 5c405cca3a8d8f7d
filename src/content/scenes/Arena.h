#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Content {

/// The arena reaches this far from the origin along x and z.
inline constexpr float ArenaHalfSize = 40;

/// A flat, empty, chequered floor to walk on.
void AddArenaGround(SceneObject& level);

} // namespace Vardello::Content
