#pragma once

#include "combat/combos/ComboData.h"

/// The combat tables of assets/. Each is loaded and checked on first use, and throws AssetError for a mistake.
namespace Vardello::Content {

/// assets/strikes.json.
std::shared_ptr<StrikeData> LoadStrikeData();
/// The player's combos, in the order of ComboNames: assets/combos/player/.
std::shared_ptr<ComboData> LoadComboData();
/// The combos that only enemies know, kept apart because the player owns every combo of the other catalogue:
/// assets/combos/enemy/.
std::shared_ptr<ComboData> LoadEnemyComboData();

} // namespace Vardello::Content
