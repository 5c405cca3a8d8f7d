#pragma once

#include "content/town/TownPlan.h"

namespace Vardello::Content {

/// Checks the rules that hold between the districts' objects, which no single entry's reader can see: keys that must
/// be unique, zones and bosses that must exist, what a boss must be, and the texts of the places. Throws AssetError.
void CheckTownObjects(const std::vector<District>& districts);

} // namespace Vardello::Content
