#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Content {

/// The yard's two training stations: a bench-press mat before the gym and a cooking stall before the doctor's. Each
/// has the area that opens its training popup, and a staged camera and figure that take over while a training runs.
void AddLegacyTrainingStations(SceneObject& yard);

} // namespace Vardello::Content
