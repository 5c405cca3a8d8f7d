#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Content {

/// Adds the systems that show hits, play effects and run previews to a game scene.
void AddCombatSystems(SceneObject& root);
/// The scene "Vardello/Previews", which the game root loads beside the game: the preview handler with its camera and
/// its letterbox, far below the town.
Template PreviewsScene();

} // namespace Vardello::Content
