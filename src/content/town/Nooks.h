#pragma once

#include "content/town/TownGrid.h"

namespace Vardello::Content {

/// Whether a placed prop is a solid thing on walkable ground, which the hero must walk round.
bool BlocksWalking(const PropPlacement& placement, const TownGrid& grid);

/// The narrow gaps between props, and between props and walls, that are too tight to walk through comfortably: a
/// player who steers into one hardly finds the way out again. The level fills them with shrubs, so that a solid prop
/// either touches what stands beside it or leaves room enough to walk away from it.
std::vector<Rect> FindNooks(const TownPlan& plan, const TownGrid& grid);

} // namespace Vardello::Content
