#pragma once

#include "economy/loot/SimLootConfig.h"

namespace Vardello::Content {

/// The game's loot configuration: assets/economy/loot.json, with the pickups' templates and the reward cards.
std::shared_ptr<Loot::SimLootConfig> LoadLootConfig();

} // namespace Vardello::Content
