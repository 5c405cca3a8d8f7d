#include "legacy/core/Initializer.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Preferences.h"
#include "foundation/ui/ViewContext.h"
#include "foundation/util/FloatingTextHelper.h"
#include "legacy/core/LocalizationUtils.h"
#include "legacy/core/ModelCreationList.h"
#include "legacy/core/Price.h"

#include <limits>

namespace Content::Scripts::DataModels {

namespace {

constexpr std::string_view CacheVersionKey = "AssetBundlesCacheVersion";

/// Sets every one up before any initialises, so that initialisation may look any of them up.
template <class Parts>
void SetUpThenInitialise(const Parts& parts)
{
    for (const auto& part : parts)
        part->SetupInternal();
    for (const auto& part : parts)
        part->OnInitialize();
}

} // namespace

std::int32_t Initializer::AssetBundlesCacheVersion()
{
    return Engine::Preferences::GetInt(CacheVersionKey, 0);
}

void Initializer::SetAssetBundlesCacheVersion(std::int32_t version)
{
    Engine::Preferences::SetInt(CacheVersionKey, version);
}

void Initializer::CheckAssetCacheVersion() const
{
    if (AssetBundlesCacheVersion() == addressablesCacheVersion)
        return;
    SetAssetBundlesCacheVersion(addressablesCacheVersion);
    // Every asset is built into the program, so the new version is only recorded: there is no downloaded bundle.
    Engine::Log::Info("Asset bundle cache version is now {}; every asset is built in, so there is no cache to clear",
                      addressablesCacheVersion);
}

void Initializer::OnCreate()
{
    CheckAssetCacheVersion();
    Utils::Service<Initializer>::Set(Engine::Ref<Initializer>(this));
    gameDataProvider->fixedRecordKeys = ModelCreationList::FixedRecordKeys(*this);
    gameDataProvider->Initialize();
    Tallomer::StyleComponents::ViewBinding::SetLocalizeCallback(&Utils::LocalizationUtils::LocalizeCallback);

    nested = Lifetime().CreateNested();
    const Engine::Lifetime lifetime = nested.GetLifetime();
    CreateModels(lifetime);
    Utils::Price::SetBalanceProvider(ModelCreationList::PriceBalanceProvider());
    CreateHelpers(lifetime);

    // A count that a damaged file left at its largest stays there, rather than wrapping round below zero.
    auto& sessions = *GetGameData().UserStats->SessionsCount;
    if (sessions.Value() < std::numeric_limits<std::int32_t>::max())
        sessions.SetValue(sessions.Value() + 1);
}

void Initializer::CreateModels(const Engine::Lifetime& lifetime)
{
    models = ModelCreationList::CreateModels(*this, lifetime);
    SetUpThenInitialise(models);
}

void Initializer::CreateHelpers(const Engine::Lifetime& lifetime)
{
    helpers = ModelCreationList::CreateHelpers(*this, lifetime);
    SetUpThenInitialise(helpers);
}

void Initializer::OnUpdate()
{
    const float deltaTime = Engine::Time::Delta();
    for (const auto& model : models)
        model->OnUpdate(deltaTime);
}

void Initializer::OnPause(bool /*paused*/)
{
    SaveUserData();
}

void Initializer::OnQuit()
{
    SaveUserData();
}

void Initializer::SaveUserData() const
{
    IUserDataService::SaveThroughSlot();
}

void Initializer::OnDestroy()
{
    for (const auto& model : models)
        model->OnDestroy();
    // The older generation ends with its scene: every model's, child's and helper's lifetime ends here, and with them
    // their subscriptions, computed values and reactions.
    lifetimeController.Dispose();
    models.clear();
    helpers.clear();
    Utils::Service<IUserDataService>::Set(nullptr);
    Utils::Service<GameData>::Set(nullptr);
    Utils::Service<Helpers::FloatingTextHelper>::Set(nullptr);
}

} // namespace Content::Scripts::DataModels
