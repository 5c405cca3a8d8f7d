#pragma once

#include "engine/core/Geometry.h"
#include "foundation/Prelude.h"

#include <vector>

namespace Vardello::Content {

/// The home's yard of the older game, north of where the player starts: the gym, the home, the bed's shed and the
/// doctor's, each a building of the town's kit that blocks the way, with the area before its door that opens its
/// construction's popup.
void AddLegacyYard(SceneObject& level);

/// A building of the yard as the map shows it: its ground plan and the colour of its roof.
struct YardRoof {
    Rect plan;
    Color roof;
};
/// The yard's buildings, in the order in which they stand from west to east.
std::vector<YardRoof> LegacyYardRoofs();

} // namespace Vardello::Content
