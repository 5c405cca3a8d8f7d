#pragma once

#include "engine/tasks/Task.h"

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace Quillmore::Utilities {

/// Where one addressed asset or scene comes from.
struct ResourceLocation {
    /// Its own address.
    std::string primaryKey;
    /// The keys of the groups that it belongs to.
    std::vector<std::string> groups;
    std::type_index type;
    /// Makes the asset, or gives null when that fails. A scene has none.
    std::function<std::shared_ptr<void>()> load;
};

/// The catalogue of addressed things. A key is an address, or the name of a group.
namespace AssetCatalog {

void Add(ResourceLocation location);

template <class T>
void AddAsset(std::string address, std::function<std::shared_ptr<T>()> load, std::vector<std::string> groups = {})
{
    Add({std::move(address), std::move(groups), typeid(T), std::move(load)});
}

/// Puts a scene in groups. Every registered scene is addressed by its name without this.
void AddScene(std::string name, std::vector<std::string> groups);
/// What the key stands for, of any type, in the order added.
std::vector<ResourceLocation> Locate(const std::string& key);

} // namespace AssetCatalog

enum class LoadSceneMode { Single, Additive };

/// Every failure throws std::runtime_error.
namespace AssetKeyUtils {

/// The key's assets of one type. The lookup fails for a key that stands for nothing at all.
std::vector<ResourceLocation> LoadResourceLocations(const std::string& key, std::type_index type);

template <class T>
std::vector<ResourceLocation> LoadResourceLocations(const std::string& key)
{
    return LoadResourceLocations(key, typeid(T));
}

/// Loads the one scene that the key stands for, in the next frame. A single load ends the task of any owner that it
/// destroys.
Engine::Task<> LoadSceneAsync(std::string key, LoadSceneMode mode = LoadSceneMode::Single);

} // namespace AssetKeyUtils

} // namespace Quillmore::Utilities
