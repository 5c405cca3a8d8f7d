#pragma once

#include "foundation/Prelude.h"

namespace Vardello::Content {

/// The home's yard of the older game, north of where the player starts: the gym, the home, the bed's shed and the
/// doctor's, each a building of the town's kit that blocks the way, with the area before its door that opens its
/// construction's popup.
void AddLegacyYard(SceneObject& level);

} // namespace Vardello::Content
