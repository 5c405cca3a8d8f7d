#pragma once

#include "content/town/TownGrid.h"

namespace Vardello::Content {

/// Completes a hand-made plan from its palettes: lines the streets with buildings, plants the gardens, and sets
/// furniture along the walls, clear of the level's objects. The same plan always gives the same town.
void DressTown(TownPlan& plan, TownGrid& grid);

} // namespace Vardello::Content
