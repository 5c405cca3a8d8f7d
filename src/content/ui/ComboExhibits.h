#pragma once

#include "content/scenes/WorkshopScene.h"

namespace Vardello::Content {

/// The windows and views about combos and stats that nothing in the game shows. The scene must hold the windows.
void AddComboExhibits(SceneObject& root, std::vector<Exhibit>& exhibits);

} // namespace Vardello::Content
