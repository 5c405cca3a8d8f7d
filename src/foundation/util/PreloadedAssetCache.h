#pragma once

#include "engine/tasks/Waits.h"
#include "foundation/util/AssetKeyUtils.h"
#include "foundation/util/DebugTimer.h"

#include <map>
#include <stdexcept>

namespace Quillmore::Collections {

/// Holds the addressed assets of one type by their own addresses, for as long as it lives.
/// Every failure throws std::runtime_error.
template <class T>
class PreloadedAssetCache {
public:
    static constexpr const char* DEBUG_TIMER_CATEGORY = "addressable_cache";

    /// Registers and loads the key's assets, then waits a frame. On demand only the first is loaded now, and each other
    /// when it is asked for. An address that is already registered fails.
    Engine::Task<> Preload(std::string key, bool loadOnDemand = false)
    {
        const auto timer = Diagnostics::DebugTimer::Create(DEBUG_TIMER_CATEGORY, key);
        const auto locations = Utilities::AssetKeyUtils::LoadResourceLocations<T>(key);
        for (const Location& location : locations) {
            if (!locationsCache.emplace(location.primaryKey, location).second)
                throw std::runtime_error("Asset '" + location.primaryKey + "' is already registered");
            keyCache.push_back(location.primaryKey);
        }
        for (const Location& location : locations) {
            Load(location);
            if (loadOnDemand)
                break;
        }
        co_await Engine::NextFrame();
    }

    /// The registered addresses, in order.
    const std::vector<std::string>& EnumeratePaths() const { return keyCache; }

    /// Those of them that are loaded.
    std::vector<std::string> EnumerateCachedPaths() const
    {
        std::vector<std::string> paths = keyCache;
        std::erase_if(paths, [this](const std::string& path) { return !assetsCache.contains(path); });
        return paths;
    }

    /// False, with a null asset, for an address that is not registered.
    bool TryGet(const std::string& path, std::shared_ptr<T>& asset)
    {
        if (const auto loaded = assetsCache.find(path); loaded != assetsCache.end())
            asset = loaded->second;
        else
            asset = locationsCache.contains(path) ? Load(locationsCache.at(path)) : nullptr;
        return asset != nullptr;
    }

    std::shared_ptr<T> Get(const std::string& path)
    {
        std::shared_ptr<T> asset;
        if (!TryGet(path, asset))
            throw std::runtime_error("Asset '" + path + "' not preloaded");
        return asset;
    }

private:
    using Location = Utilities::ResourceLocation;

    std::shared_ptr<T> Load(const Location& location)
    {
        const auto asset = std::static_pointer_cast<T>(location.load());
        if (!asset)
            throw std::runtime_error("The preload of '" + location.primaryKey + "' failed");
        return assetsCache[location.primaryKey] = asset;
    }

    std::vector<std::string> keyCache;
    std::map<std::string, Location> locationsCache;
    std::map<std::string, std::shared_ptr<T>> assetsCache;
};

} // namespace Quillmore::Collections
