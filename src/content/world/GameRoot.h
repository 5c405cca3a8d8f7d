#pragma once

#include "content/scenes/GameScene.h"

namespace Vardello::Content {

/// Adds the GameManager with its tables, and gives the NPCs already in the scene their quests.
/// In the town, everything that the quests name must be in the scene by now; an AssetError tells what is not.
void AddGameRoot(SceneObject& root, Level::Kind kind);

/// Adds the systems of the world: sound, interaction, quest timers, signs, markers, arrows, sight and visibility.
void AddWorldSystems(SceneObject& root);

} // namespace Vardello::Content
