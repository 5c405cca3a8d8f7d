#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Content {

/// The older scene's systems of the player's view under the parent: how the camera moves in a fight, the kill camera,
/// the loot that dead enemies leave, the signs over NPCs and over the units that quests want, the ring under the
/// player's target and the arrows toward the quests' targets.
void AddLegacySystems(SceneObject& parent);

} // namespace Vardello::Content
