#pragma once

#include "engine/core/Geometry.h"
#include "foundation/Prelude.h"

namespace Vardello::Content {

/// The arena reaches this far from the origin along x and z.
inline constexpr float ArenaHalfSize = 40;

/// A flat, empty, chequered floor to walk on, over the arena's square.
void AddArenaGround(SceneObject& level);
/// The same floor over an area of its own, [x, z, width, depth], in whole tiles of 4 m.
void AddArenaGround(SceneObject& level, Rect area);

} // namespace Vardello::Content
