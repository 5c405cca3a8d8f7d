#pragma once

#include "content/scenes/GameScene.h"

namespace Vardello::UI::Minimap {
struct MinimapConfig;
}

namespace Vardello::Content {

Template MinimapWindowTemplate();

/// The map of the scene that is being loaded: the town under its fog, or the bare floor of the workshop.
std::shared_ptr<UI::Minimap::MinimapConfig> MakeMinimapConfig(Level::Kind kind);

} // namespace Vardello::Content
