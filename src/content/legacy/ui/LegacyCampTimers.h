#pragma once

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

#include <vector>

namespace Vardello::Content::Legacy {

/// Gives every camp of the level the text of its refill countdown: a pill over its middle, on a screen canvas of its
/// own under the parent, shown while the emptied camp waits for its enemies, and clear of the HUD's panels.
void AddLegacyCampTimers(Engine::SceneObject& parent, Engine::SceneObject& level,
                         const std::vector<Engine::Ref<Engine::RectTransform>>& hudPanels);

} // namespace Vardello::Content::Legacy
