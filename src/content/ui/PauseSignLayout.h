#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Content {

/// The sign over the whole screen while the game stands paused because its window has lost the focus; both games have
/// it. It stops touches while it shows.
void AddPauseSign(SceneObject& parent);

} // namespace Vardello::Content
