#pragma once

#include "economy/loot/SimLootConfig.h"

namespace Vardello::Content {

/// Gives the configuration a template for every kind of pickup.
void SetPickupTemplates(Loot::SimLootConfig& config);

} // namespace Vardello::Content
