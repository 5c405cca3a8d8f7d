#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Content {

/// The places of the older game's world, from legacy/scene.json: the location whose map the minimap shows, and the
/// NPCs who stand about it, each with the figure of its look and an area that notices the player, and the camps of
/// enemies with the ring of their fight areas.
void AddLegacyWorld(SceneObject& level);

} // namespace Vardello::Content
