#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Content {

/// The floor about the hero's start shows the engine's drawing at work: the unit shapes on a chequer made of pixels,
/// filling telegraphs, a blade's strip trail, a flashing rim, a dummy that falls down and gets up, and a loot beam of
/// particles. The place is that start.
void AddEngineShowcase(SceneObject& level, Vec3 place);

} // namespace Vardello::Content
