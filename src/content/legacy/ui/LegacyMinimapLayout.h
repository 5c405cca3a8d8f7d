#pragma once

#include "foundation/Prelude.h"

namespace Engine {
class Texture;
}

#include <memory>

namespace Content::Scripts::UI::New::Map {
class MinimapWindow;
}

namespace Vardello::Content::Legacy {

/// The older minimap in the upper left corner, under the header: the picture of the world, which moves so that the
/// player's arrow stays in the middle, under an icon for the player, each NPC, building, station and enemy.
::Content::Scripts::UI::New::Map::MinimapWindow& AddLegacyMinimapWindow(SceneObject& parent,
                                                                        std::shared_ptr<Texture> picture);

} // namespace Vardello::Content::Legacy
