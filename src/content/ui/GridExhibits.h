#pragma once

#include "content/scenes/WorkshopScene.h"

namespace Vardello::Content {

/// The three scroll grids, full of numbered tiles, each under a bar of its presets.
void AddGridExhibits(SceneObject& root, std::vector<Exhibit>& exhibits);

} // namespace Vardello::Content
