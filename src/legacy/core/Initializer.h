#pragma once

#include "engine/reactive/Lifetime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"
#include "foundation/util/Helper.h"
#include "legacy/core/Config.h"
#include "legacy/core/GameDataProvider.h"
#include "legacy/core/Model.h"

namespace Content::Scripts::DataModels {

/// The root of the older generation, a scene component: at its creation it loads the user data, makes the models of
/// the creation list in order, sets them up and initialises them, makes the helpers and counts the session. Each
/// frame it advances the models; it saves on pause, resume and quit. Its lifetimes end with it.
class Initializer final : public Engine::Component {
public:
    /// Where the save is read from and written to, and the base of the helpers.
    using GameDataProvider = Data::Scripts::GameData::ProviderVariants::GameDataProvider;
    using Helper = Helpers::Base::Helper;

    // Wired by the scene before it is activated.
    std::shared_ptr<GameDataProvider> gameDataProvider = std::make_shared<GameDataProvider>();
    /// At most one of each type is used: the first.
    std::vector<std::shared_ptr<const Data::Scripts::ConfigAsset>> configs;
    Engine::Template defaultFloatingText;
    /// The developer console, or null where it is not enabled.
    Engine::Ref<Engine::Component> developerConsole;
    /// The version of the downloaded asset-bundle cache that this build expects. A change is only recorded in the
    /// preferences: every asset is built into the program, so there is no downloaded cache to clear.
    std::int32_t addressablesCacheVersion = 0;

    /// The version under "AssetBundlesCacheVersion" in the preferences; 0 when absent.
    static std::int32_t AssetBundlesCacheVersion();
    static void SetAssetBundlesCacheVersion(std::int32_t version);

    /// The root of every lifetime of the older generation.
    const Engine::Lifetime& Lifetime() const { return lifetimeController.GetLifetime(); }
    GameData& GetGameData() const { return gameDataProvider->Data(); }
    const std::vector<std::shared_ptr<Model>>& Models() const { return models; }
    const std::vector<std::shared_ptr<Helper>>& Helpers() const { return helpers; }
    /// The first configuration that is a T, or null.
    template <class T>
    std::shared_ptr<const T> GetConfig() const
    {
        for (const auto& config : configs)
            if (auto match = std::dynamic_pointer_cast<const T>(config))
                return match;
        return nullptr;
    }

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnQuit() override;
    void OnDestroy() override;

    /// Records a changed cache version and logs it; an equal one changes nothing.
    void CheckAssetCacheVersion() const;
    void CreateModels(const Engine::Lifetime& nested);
    void CreateHelpers(const Engine::Lifetime& nested);
    void SaveUserData() const;

    Engine::LifetimeController lifetimeController;
    /// The lifetime that every model and helper is given.
    Engine::LifetimeController nested;
    std::vector<std::shared_ptr<Model>> models;
    std::vector<std::shared_ptr<Helper>> helpers;
};

} // namespace Content::Scripts::DataModels
