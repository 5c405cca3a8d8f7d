#pragma once

#include "combat/stats/MainStatsConfig.h"
#include "combat/units/UnitData.h"

namespace Vardello {
class PlayerController;
}

namespace Vardello::Content {

/// The catalogue of assets/units.json, each kind with its template. Loaded on first use; throws AssetError.
/// A kind's name is the text "UNIT_NAME_" + key, and its icon "unit_" + key.
std::shared_ptr<Units::UnitData> LoadUnitData();
/// An entry for each playable stat.
std::shared_ptr<Stats::MainStatsConfig> LoadMainStatsConfig();

/// Adds the player's fighter at a pose in its parent's space. A saved position replaces that on the first frame.
PlayerController& AddPlayer(SceneObject& parent, Vec3 position = {}, float yaw = 0);

} // namespace Vardello::Content
