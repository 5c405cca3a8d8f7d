/*
 * Keeps a global list of locations and answers keys from it, for assets and scenes alike. Both
 * loaders go through Locate and then narrow its result: one by type, the other to a single
 * registered scene.
 */
#include "foundation/util/AssetKeyUtils.h"

#include "engine/core/Global.h"
#include "engine/scene/Scenes.h"
#include "engine/tasks/Waits.h"

#include <algorithm>

namespace Quillmore::Utilities {

using namespace Engine;

namespace {

using Catalog = std::vector<ResourceLocation>;

/// The type of a scene's location.
struct SceneAsset {};

} // namespace

void AssetCatalog::Add(ResourceLocation location)
{
    Global<Catalog>().push_back(std::move(location));
}

void AssetCatalog::AddScene(std::string name, std::vector<std::string> groups)
{
    Add({std::move(name), std::move(groups), typeid(SceneAsset), nullptr});
}

std::vector<ResourceLocation> AssetCatalog::Locate(const std::string& key)
{
    std::vector<ResourceLocation> found;
    // A location that matches by both its address and a group is still found once.
    for (const ResourceLocation& location : Global<Catalog>())
        if (location.primaryKey == key || std::ranges::count(location.groups, key) > 0)
            found.push_back(location);
    // Only when nothing in the catalogue matches does a registered scene answer to its bare name,
    // so a scene added with groups is not found twice.
    if (found.empty() && Scenes::IsRegistered(key))
        found.push_back({key, {}, typeid(SceneAsset), nullptr});
    return found;
}

std::vector<ResourceLocation> AssetKeyUtils::LoadResourceLocations(const std::string& key, std::type_index type)
{
    std::vector<ResourceLocation> locations = AssetCatalog::Locate(key);
    if (locations.empty())
        throw std::runtime_error("The location lookup of '" + key + "' failed");
    // This comes after the check for an empty lookup, so a known key with no asset of the type
    // gives an empty list and does not throw.
    std::erase_if(locations, [type](const ResourceLocation& location) { return location.type != type; });
    return locations;
}

Task<> AssetKeyUtils::LoadSceneAsync(std::string key, LoadSceneMode mode)
{
    // The lookup waits for the next frame as well, so it sees whatever was added to the catalogue
    // in the meantime.
    co_await NextFrame();
    const std::vector<ResourceLocation> locations = AssetCatalog::Locate(key);
    // An unknown key fails here, and so does a group that holds two scenes.
    if (locations.size() != 1)
        throw std::runtime_error("Failed to load scene '" + key + "'");
    // The key may be the name of a group, so the scene is loaded by its own address.
    const std::string& name = locations.front().primaryKey;
    if (!Scenes::IsRegistered(name))
        throw std::runtime_error("LoadSceneAsync failed");
    if (mode == LoadSceneMode::Additive) {
        Scenes::LoadAdditive(name);
        co_return;
    }
    const bool loaded = co_await Scenes::LoadAfterFrame(name);
    if (!loaded)
        throw std::runtime_error("LoadSceneAsync failed");
}

} // namespace Quillmore::Utilities
