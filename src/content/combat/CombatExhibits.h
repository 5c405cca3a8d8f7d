#pragma once

#include "content/scenes/WorkshopScene.h"

namespace Vardello::Content {

/// A splash at the player's feet, and a pad whose one finger works a stick and a button at once.
void AddCombatExhibits(SceneObject& scene, std::vector<Exhibit>& exhibits);

} // namespace Vardello::Content
