#pragma once

#include "engine/scene/Template.h"

namespace Content::Scripts::UI::New::Map {
class MinimapWindow;
}

namespace Vardello::Content::Legacy {

/// The map picture of the older minimap, centred in its frame, with the root of the icons at the frame's centre.
Engine::Template LegacyMinimapViewTemplate();
/// One element's icon on the older minimap.
Engine::Template LegacyMinimapItemViewTemplate();
/// The older minimap: a rounded frame under the header's left end, in which the map moves under the player's arrow.
::Content::Scripts::UI::New::Map::MinimapWindow& AddLegacyMinimapWindow(Engine::SceneObject& parent);

} // namespace Vardello::Content::Legacy
