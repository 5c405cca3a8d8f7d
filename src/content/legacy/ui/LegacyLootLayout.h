#pragma once

#include "engine/scene/Template.h"

namespace Content::Scripts::UI::New {
class WorldLootWindow;
}

namespace Vardello::Content::Legacy {

/// A pickup's label: the reward's icon with its amount in outlined type beside it.
Engine::Template LegacyLootViewTemplate();
/// The labels over the pickups, on a screen canvas of its own under the parent that takes no touches.
::Content::Scripts::UI::New::WorldLootWindow& AddLegacyLootWindow(Engine::SceneObject& parent);

} // namespace Vardello::Content::Legacy
