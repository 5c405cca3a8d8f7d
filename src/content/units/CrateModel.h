#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Content {

/// The length of a crate's edge.
inline constexpr float CrateSize = 1.1f;

/// Golden fittings tell a crate with loot from one of the scenery.
enum class CrateLook { Loot, Scenery };

/// Adds the walls, lid and shadow of a crate that stands on the parent's origin, each as a child that can break off.
void AddCratePieces(SceneObject& parent, CrateLook look);
/// Dust and splinters.
Template CrateBurstEffect();

} // namespace Vardello::Content
