#pragma once

#include "engine/core/Assets.h"
#include "legacy/core/Config.h"

#include <memory>
#include <string_view>
#include <vector>

namespace Vardello::Content {

using LegacyConfigs = std::vector<std::shared_ptr<const ::Content::Scripts::Data::Scripts::ConfigAsset>>;

/// The older game's model configurations of a folder below the assets folder, checked as a whole: every file is
/// there and lists each key once, the keys that the game relies on are present (the four combo slots and the player's
/// first combos among them), "coin" is the only currency, every key that one entry names in another file exists there,
/// every combo targets a group and an enemy's combos the player's, every upgrade that a construction lists has a price,
/// and only the kitchen and the reading room run a business. The folder's "scene.json", when it has one, passes
/// CheckLegacySceneData. Throws Engine::AssetError naming the file and the key.
LegacyConfigs LoadLegacyConfigs(std::string_view folder = "legacy");

/// The checks of LoadLegacyConfigs over configurations that came from the folder.
void CheckLegacyConfigs(const LegacyConfigs& configs, std::string_view folder);

/// The scene data's NPCs and camps against the configurations: each NPC's key is an NPC's, each camp keeps enemies
/// and drops a drop of the configurations under a GUID of its own, and all of them stand on the ground at y = 0.
void CheckLegacySceneData(const Engine::AssetNode& scene, const LegacyConfigs& configs, std::string_view folder);

} // namespace Vardello::Content
