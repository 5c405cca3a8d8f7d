#pragma once

#include "content/legacy/LegacyConfigs.h"
#include "foundation/Prelude.h"

namespace Vardello::Content {

/// Wires what the older tables leave to the scene, from legacy/scene.json: each skill hit's strike (its fighter clip
/// and the strikers it swings), each unit kind's weapon and stun reaction and, for the enemies, the template of their
/// body, and the burst that each timed effect plays. The player's weapon carries the guard of his shield button.
void WireLegacyFighters(LegacyConfigs& configs);

/// The player's fighter under the parent: the live game's hero model, his strikers on hands and feet, and the older
/// player unit, which comes home or back to where the save left him when the scene starts.
SceneObject& AddLegacyPlayer(SceneObject& parent);

/// The practice dummy under the parent, where the player tries his combos: an older training unit on a fighter's body,
/// which takes his blows, shows them on its bar and stands up again for the next round, as legacy/scene.json's "dummy"
/// says.
SceneObject& AddLegacyTrainingDummy(SceneObject& parent, Vec3 position, float yaw);

} // namespace Vardello::Content
