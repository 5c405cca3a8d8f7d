#pragma once

#include "content/legacy/LegacyConfigs.h"
#include "foundation/Prelude.h"

namespace Vardello::Content {

/// The places of the older game's world, from legacy/scene.json: the location whose map the minimap shows, the props
/// that furnish it, the NPCs who stand about it, each with the figure of its look and an area that notices the player,
/// and the camps of enemies with the ring of their fight areas. An NPC or a camp with an "after" comes on once that
/// quest of the configurations is done. The location is wired into its entry of the configurations. Throws
/// Engine::AssetError for a mistake, naming its place.
void AddLegacyWorld(SceneObject& level, LegacyConfigs& configs);

} // namespace Vardello::Content
