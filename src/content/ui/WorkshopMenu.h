#pragma once

#include "content/scenes/WorkshopScene.h"

namespace Vardello::Content {

/// Adds a button to the screen, behind which a list opens any of the exhibits.
void AddWorkshopMenu(SceneObject& scene, const std::vector<Exhibit>& exhibits);

} // namespace Vardello::Content
