#pragma once

#include "devtools/balance/BalanceSimConfig.h"
#include "devtools/balance/LocationDefinition.h"
#include "engine/core/Assets.h"

// The balance tools and their settings in assets/balance. A mistake in those throws an AssetError.
namespace Vardello {
class DevConsole;
}

namespace Vardello::Content {

/// Its members are the fields of BalanceSimConfig, all optional. Colours are "#RRGGBB[AA]".
BalanceSimulator::BalanceSimConfig ReadBalanceSimConfig(const AssetNode& settings);
/// "locations", in the order of play. Each has "key", "name" and "spawners", and may have "optionalSpawners", "boss",
/// "targetSeconds", "travelSeconds", "questGold", "questEnergy" and "questShards": {combo key: amount}.
std::vector<BalanceEditor::LocationDefinition> ReadBalanceLocations(const AssetNode& file);

/// The simulator with its views and its autoplayer, set up by simulator.json.
void AddBalanceSimulator(SceneObject& root);
/// The calculator's console action, over locations.json and at the simulator's tempo.
void AddBalanceCalculator(DevConsole& console);

} // namespace Vardello::Content
