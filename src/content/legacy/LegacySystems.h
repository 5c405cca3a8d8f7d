#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Content {

/// How far south of the player the older game's camera looks. It looks north, so the fights south of the player stand
/// in the middle of the screen rather than under the thumbs' buttons.
inline constexpr Vec3 LegacyLookAhead{0, 0, -3};

/// The older scene's systems under the parent: the energy that grows with the time, the props that the player breaks
/// and pushes, how the camera moves in a fight, the kill camera, the loot that dead enemies leave, the signs over NPCs
/// and over the units that quests want, the ring under the player's target and the arrows toward the quests' targets.
void AddLegacySystems(SceneObject& parent);

} // namespace Vardello::Content
