/*
 * Finds a scene's map entry by a linear search for its key.
 */
#include "ui/screens/minimap/MinimapConfig.h"

#include <algorithm>

namespace Vardello::UI::Minimap {

const MinimapSceneEntry* MinimapConfig::GetEntry(std::string_view sceneKey) const
{
    const auto entry = std::ranges::find(scenes, sceneKey, &MinimapSceneEntry::sceneKey);
    return entry == scenes.end() ? nullptr : &*entry;
}

MinimapSceneEntry& MinimapConfig::EnsureEntry(std::string_view sceneKey)
{
    const auto entry = std::ranges::find(scenes, sceneKey, &MinimapSceneEntry::sceneKey);
    // Adding an entry may move the vector's storage, so pointers and references that either method
    // returned before are then no longer valid.
    return entry == scenes.end() ? scenes.emplace_back(MinimapSceneEntry{std::string(sceneKey)}) : *entry;
}

} // namespace Vardello::UI::Minimap
