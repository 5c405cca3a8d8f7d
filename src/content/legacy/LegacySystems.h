#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Content {

/// The older scene's systems under the parent: what the cameras see and how they move in a fight, the kill camera,
/// the loot that dead enemies leave, the signs over NPCs, the ring under the player's target and the arrows toward the
/// quests' targets.
void AddLegacySystems(SceneObject& parent);

} // namespace Vardello::Content
